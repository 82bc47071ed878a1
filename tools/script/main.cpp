// zumbra3-script [--dir DIR] [--records FILE] [--recording] SCRIPT...
// Runs the game on the headless backend with DIR as the current directory; each script plays the
// user of a fresh program. A recording (a file that starts as the game writes one, or any file
// with --recording) may hold only what a recording holds; a scenario script reads and writes
// files inside DIR only. Exit status: 0 all checks held, 1 a check failed, 2 a script is wrong.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "script/play_script.h"

namespace {

constexpr const char* kUsage = "usage: zumbra3-script [--dir DIR] [--records FILE] [--recording] SCRIPT...\n";

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  zumbra::script::PlayOptions options;
  std::vector<std::string> scripts;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (arg == "--records" && i + 1 < argc) {
      options.recordsFile = std::filesystem::absolute(argv[++i]);
    } else if (arg == "--recording") {
      options.recording = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      scripts.push_back(std::filesystem::absolute(arg).string());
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
      std::cerr << "zumbra3-script: cannot enter " << dir << ": " << ec.message() << "\n";
      return 2;
    }
  }
  int status = 0;
  for (const std::string& path : scripts)
    status = std::max(status, zumbra::script::PlayScriptFile(path, std::cout, options));
  return status;
}
