// Zumbra 3! — the arcade shooting gallery.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/command_line.h"
#include "shell/game_folders.h"
#include "shell/program.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

zumbra::FolderPlaces Places(const zumbra::CommandLine& options) {
  zumbra::FolderPlaces places;
  places.DataOption = options.DataFolder;
  places.RecordsOption = options.RecordsFile;
  places.ProgramFolder = zumbra::ProgramFolder();
  if (!places.ProgramFolder.empty()) places.InstalledData.push_back(places.ProgramFolder / ZUMBRA_DATA_FROM_PROGRAM);
  places.InstalledData.emplace_back(ZUMBRA_INSTALLED_DATA);
  places.XdgDataHome = Environment("XDG_DATA_HOME");
  places.Home = Environment("HOME");
  return places;
}

}  // namespace

int main(int argc, char** argv) {
  const zumbra::CommandLine options = zumbra::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.Error.empty()) {
    std::cerr << "zumbra3: " << options.Error << "\nTry 'zumbra3 --help' for more information.\n";
    return 2;
  }
  if (options.Help) {
    std::cout << zumbra::UsageText();
    return 0;
  }
  if (options.Version) {
    std::cout << zumbra::VersionText();
    return 0;
  }
  try {
    zumbra::UseGameFolders(zumbra::ChooseGameFolders(Places(options)));
    zumbra::SdlBackend backend;
    zumbra::Program program(backend);
    if (options.Windowed) program.Main->StartInWindow();
    return program.Run();
  } catch (const std::exception& error) {
    zumbra::LogLine(error.what());
  } catch (...) {
    zumbra::LogLine("unknown error");
  }
  return 1;
}
