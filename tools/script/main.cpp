// zumbra3-script [--dir DIR] [--records FILE] [--recording] SCRIPT...
// Runs the game on the headless backend with DIR as the current directory; each script plays the
// user of a fresh program. A recording (a file that starts as the game writes one, or any file
// with --recording) may hold only what a recording holds; a scenario script reads and writes
// files inside DIR only. Exit status: 0 all checks held, 1 a check failed, 2 a script is wrong.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/file_path.h"
#include "platform/process_environment.h"
#include "script/play_script.h"

namespace {

constexpr const char* kUsage = "usage: zumbra3-script [--dir DIR] [--records FILE] [--recording] SCRIPT...\n";

// A path given on the command line, made absolute; false when it is empty, which names no file.
bool Given(const std::string& arg, std::filesystem::path& path) {
  if (arg.empty()) return false;
  path = std::filesystem::absolute(zumbra::PathFromUtf8(arg));
  return true;
}

int Main(int argc, char** argv) {
  // UTF-8 whatever the system's own encoding, so that a folder with the player's letters works.
  const std::vector<std::string> args = zumbra::ProgramArguments(argc, argv);
  std::filesystem::path dir;
  zumbra::script::PlayOptions options;
  std::vector<std::filesystem::path> scripts;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool given = true;
    if (arg == "--dir" && i + 1 < args.size()) {
      given = !args[++i].empty();
      dir = zumbra::PathFromUtf8(args[i]);
    } else if (arg == "--records" && i + 1 < args.size()) {
      given = Given(args[++i], options.recordsFile);
    } else if (arg == "--recording") {
      options.recording = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      given = Given(arg, scripts.emplace_back());
    }
    if (!given) {
      std::cerr << "zumbra3-script: an empty path names no file or folder\n" << kUsage;
      return 2;
    }
  }
  if (scripts.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) {
      std::cerr << "zumbra3-script: cannot enter " << zumbra::Utf8Path(dir) << ": " << ec.message() << "\n";
      return 2;
    }
  }
  int status = 0;
  for (const std::filesystem::path& path : scripts)
    status = std::max(status, zumbra::script::PlayScriptFile(path, std::cout, options));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    // The current folder gone, say, before a path could be made absolute.
    std::cerr << "zumbra3-script: " << e.what() << "\n";
    return 2;
  }
}
