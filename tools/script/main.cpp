// zumbra3-script [--dir DIR] SCRIPT...
// Runs the game on the headless backend with DIR as the current directory; each script plays the
// user of a fresh program. Exit status: 0 all checks held, 1 a check failed, 2 a script is wrong.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "script_runner.h"
#include "shell/program.h"

namespace {

int RunOne(const std::string& name, const std::string& text) {
  using namespace zumbra;
  std::vector<script::Line> lines;
  try {
    lines = script::ParseScript(text, script::ScriptRunner::IsCommand);
  } catch (const std::exception& e) {
    std::cout << name << ":" << e.what() << std::endl;
    return 2;
  }
  HeadlessBackend backend;
  Program program(backend);
  script::ScriptRunner runner(name, std::move(lines), program, backend, std::cout);
  backend.SetEventSource([&runner](Event& e) { return runner.Next(e); });
  program.Run();
  runner.Finish();
  return runner.Status();
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  std::vector<std::string> scripts;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: zumbra3-script [--dir DIR] SCRIPT...\n";
      return 0;
    } else {
      scripts.push_back(std::filesystem::absolute(arg).string());
    }
  }
  if (scripts.empty()) {
    std::cerr << "usage: zumbra3-script [--dir DIR] SCRIPT...\n";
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
    status = std::max(status, RunOne(std::filesystem::path(path).filename().string(), text.str()));
  }
  return status;
}
