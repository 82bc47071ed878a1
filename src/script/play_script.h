#pragma once
// Plays one script as the user of a fresh program on the headless backend: what the scripted
// driver does for each script it is given, and what the game's --replay does for a recording.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/surface16.h"
#include "script/script_check.h"

namespace zumbra::script {

// Someone watching the play: told of every frame of the main window and of the script's clock
// before each step, and able to stop the play (true: go on).
struct Watcher {
  std::function<bool(const Surface16& frame, uint32_t clockMs)> step;
};

struct PlayOptions {
  // Where the game keeps its records; empty: its own file, or a scratch copy when the script
  // brings its table ("table" lines) or is a recording.
  std::filesystem::path recordsFile;
  // Play the script as a recording whatever its first line says: only the lines a recording
  // holds, and the records in a scratch copy. A script whose first line is a recording's is one
  // anyway.
  bool recording = false;
  // The virtual time the script may play.
  uint64_t maxPlayMs = kMaxPlayMs;
  const Watcher* watcher = nullptr;
};

// Reads a script and its set-up without running it, as PlayScript does first: throws
// std::runtime_error starting "LINE: " when it is malformed.
void CheckScript(const std::string& text);

// Runs the script; `name` heads its messages on `out`. 0: every check held; 1: a check failed;
// 2: the script is wrong (its line says why). The whole script is read and checked before it
// runs, then read again as it plays: `in` must be able to go back to its start.
int PlayScript(const std::string& name, std::istream& in, std::ostream& out, const PlayOptions& options = {});
int PlayScript(const std::string& name, const std::string& text, std::ostream& out, const PlayOptions& options = {});

// The same for a script file, named by its file name in the messages. Anything but a regular
// file (a folder, a pipe, a device) is refused, and so is a file that holds no line to play.
int PlayScriptFile(const std::filesystem::path& file, std::ostream& out, const PlayOptions& options = {});

// Reads and checks a script file as PlayScriptFile does first, without playing it: 0 when it may
// be played, else 2 with the reason on `out`.
int CheckScriptFile(const std::filesystem::path& file, std::ostream& out, const PlayOptions& options = {});

}  // namespace zumbra::script
