// Zumbra 3! — the arcade shooting gallery.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "online_client/online_reporter.h"
#include "online_client/online_setting.h"
#include "platform/file_path.h"
#include "platform/log.h"
#include "platform/process_environment.h"
#include "platform/program_output.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system_files.h"
#include "script/names.h"
#include "script/play_script.h"
#include "script/recorder.h"
#include "script/replay_window.h"
#include "shell/command_line.h"
#include "shell/game_folders.h"
#include "shell/program.h"

namespace zumbra {
namespace {

zumbra::FolderPlaces Places(const zumbra::CommandLine& options) {
  zumbra::FolderPlaces places;
  places.DataOption = options.DataFolder;
  places.RecordsOption = options.RecordsFile;
  places.ProgramFolder = zumbra::ProgramFolder();
  // With an empty program folder the join would give a path relative to the current directory, so
  // that candidate is left out and only the fixed installed folder remains.
  if (!places.ProgramFolder.empty()) places.InstalledData.push_back(places.ProgramFolder / ZUMBRA_DATA_FROM_PROGRAM);
  places.InstalledData.emplace_back(ZUMBRA_INSTALLED_DATA);
  places.XdgDataHome = zumbra::EnvironmentValue("XDG_DATA_HOME");
  places.Home = zumbra::EnvironmentValue("HOME");
  places.AppData = zumbra::RoamingAppDataFolder();
  return places;
}

// --replay: the recording played on the headless backend, shown in a window of its own.
// A recording is data that players share: it may hold only what a recording holds.
int Replay(const std::filesystem::path& file) {
  zumbra::script::PlayOptions options;
  options.recording = true;
  // A wrong recording is refused before any window opens.
  if (const int status = zumbra::script::CheckScriptFile(file, std::cerr, options); status != 0) return status;
  zumbra::SdlBackend display;
  zumbra::script::ReplayWindow window(display);
  // The options keep only a pointer to this watcher, and the watcher refers to the window, so both
  // have to live until PlayScriptFile returns.
  zumbra::script::Watcher watcher{
      [&window](const zumbra::Surface16& frame, uint32_t clockMs) { return window.Step(frame, clockMs); }};
  options.watcher = &watcher;
  return zumbra::script::PlayScriptFile(file, std::cerr, options);
}

// The online table's address: --online's, else the settings file's; empty for none.
std::string OnlineTable(const std::string& given) {
  // A given address settles the matter either way: a malformed one yields an empty string and does
  // not fall back to the settings file, so the game is then played offline.
  if (!given.empty()) {
    if (IsOnlineAddress(given)) return given;
    LogLine("--online takes an http or https address, not " + given + "; playing without the online table");
    return {};
  }
  const std::filesystem::path settings =
      SettingsFile(RoamingAppDataFolder(), EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME"));
  std::ifstream in(settings, std::ios::binary);
  return in ? OnlineFromSettings({std::istreambuf_iterator<char>(in), {}}) : std::string();
}

// The game itself, recorded into `recordTo` when it names a file; with an online table, recorded
// anyway (into a scratch folder when nowhere else), so that its games can be sent there.
int Play(const std::filesystem::path& recordTo, bool windowed, const std::string& online) {
  zumbra::SdlBackend sdl;
  std::filesystem::path recording = recordTo, scratch;
  // A scratch recording is made only for an online table without a --record style path. If no
  // folder can be made, `recording` stays empty, so there is neither a recorder nor a reporter
  // below.
  if (recording.empty() && !online.empty()) {
    scratch = MakeScratchFolder("zumbra3-online-");
    if (!scratch.empty()) recording = scratch / "session.zs";
  }
  std::unique_ptr<zumbra::script::Recorder> recorder;
  if (!recording.empty()) {
    // Failing to record is not fatal: `recorder` stays null, the program runs directly on the SDL
    // backend, and nothing is reported online.
    try {
      recorder = std::make_unique<zumbra::script::Recorder>(sdl, recording);
    } catch (const std::exception& error) {
      zumbra::LogLine("cannot record into " + zumbra::Utf8Path(recording) + " (" + error.what() +
                      "); playing on without recording");
    }
  }
  int status = 0;
  {
    // The recorder wraps the SDL backend and stands in for it. The inner block makes the program
    // go away before the recorder and the backend it was built on.
    zumbra::Program program(recorder ? static_cast<zumbra::Backend&>(*recorder) : sdl);
    std::unique_ptr<OnlineReporter> link;
    if (recorder && !online.empty()) link = std::make_unique<OnlineReporter>(online, *recorder);
    if (recorder) recorder->SetMainWindow([&program] { return program.Main->Native(); });
    if (windowed) {
      program.Main->StartInWindow();
      if (recorder) recorder->StartsInWindow();
    }
    status = program.Run();
    // The reporter holds a reference to the recorder, so it is ended first; the final state is
    // then added while the program still exists.
    link.reset();
    if (recorder) recorder->Finish(zumbra::script::DumpGameState());
  }
  // The recorder is destroyed before the scratch folder that holds its file is removed.
  recorder.reset();
  std::error_code ec;
  // With the error code overload a failed removal does not throw, so the program's own status is
  // still returned.
  if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
  return status;
}

}  // namespace
}  // namespace zumbra

int main(int argc, char** argv) {
  const zumbra::CommandLine options = zumbra::ParseCommandLine(zumbra::ProgramArguments(argc, argv));
  // A command line error wins over --help and --version and exits with 2; failures caught further
  // down exit with 1.
  if (!options.Error.empty()) {
    zumbra::SayToUser("zumbra3: " + options.Error + "\nTry 'zumbra3 --help' for more information.\n", true);
    return 2;
  }
  if (options.Help) {
    zumbra::SayToUser(zumbra::UsageText(), false);
    return 0;
  }
  if (options.Version) {
    zumbra::SayToUser(zumbra::VersionText(), false);
    return 0;
  }
  try {
    // The folders are settled before either mode starts. A replay takes precedence, and the
    // recording, window and online options then play no part.
    zumbra::UseGameFolders(zumbra::ChooseGameFolders(zumbra::Places(options)));
    if (!options.Replay.empty()) return zumbra::Replay(options.Replay);
    return zumbra::Play(options.RecordTo, options.Windowed, zumbra::OnlineTable(options.Online));
  } catch (const std::exception& error) {
    zumbra::LogLine(error.what());
  } catch (...) {
    zumbra::LogLine("unknown error");
  }
  return 1;
}
