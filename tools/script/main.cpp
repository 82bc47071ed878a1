// zumbra3-script [--dir DIR] [--records FILE] SCRIPT...
// Runs the game on the headless backend with DIR as the current directory; each script plays the
// user of a fresh program. Exit status: 0 all checks held, 1 a check failed, 2 a script is wrong.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "script/play_script.h"

namespace {

constexpr const char* kUsage = "usage: zumbra3-script [--dir DIR] [--records FILE] SCRIPT...\n";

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
  for (const std::string& path : scripts) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "zumbra3-script: cannot read " << path << "\n";
      status = std::max(status, 2);
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = std::filesystem::path(path).filename().string();
    status = std::max(status, zumbra::script::PlayScript(name, text.str(), std::cout, options));
  }
  return status;
}
