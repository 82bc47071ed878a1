#pragma once
// Plays one script as the user of a fresh program on the headless backend: what the scripted
// driver does for each script it is given, and what the game's --replay does for a recording.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/surface16.h"

namespace zumbra::script {

// Someone watching the play: told of every frame of the main window and of the script's clock
// before each step, and able to stop the play (true: go on).
struct Watcher {
  std::function<bool(const Surface16& frame, uint32_t clockMs)> step;
};

struct PlayOptions {
  // Where the game keeps its records; empty: its own file, or a scratch copy when the script
  // brings its table ("table" lines).
  std::filesystem::path recordsFile;
  // Keep the records in a scratch copy even when the script brings no table: a replay never
  // touches a player's records.
  bool scratchRecords = false;
  const Watcher* watcher = nullptr;
};

// Reads a script and its set-up without running it, as PlayScript does first: throws
// std::runtime_error starting "LINE: " when it is malformed.
void CheckScript(const std::string& text);

// Runs the script; `name` heads its messages on `out`. 0: every check held; 1: a check failed;
// 2: the script is wrong (its line says why).
int PlayScript(const std::string& name, const std::string& text, std::ostream& out, const PlayOptions& options = {});

}  // namespace zumbra::script
