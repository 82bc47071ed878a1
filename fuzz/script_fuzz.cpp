// The script reader on any bytes. A recording is outside input: a player attaches one to a bug
// report, and anyone may edit it. Reading it and its set-up, and comparing a recorded final state
// with the game's, must end in an answer, never a crash, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "script/names.h"
#include "script/play_script.h"
#include "script/script.h"
#include "script/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zumbra::script;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    CheckScript(text);
  } catch (const std::runtime_error&) {
  }
  // Every dump line's text as a recorded final state, against the state there is now, as the
  // replay's last check takes it.
  static const std::string now = DumpGameState();
  try {
    for (const Line& line : ParseScript(text, [](const std::string&) { return true; }))
      if (line.command == "dump" && !line.args.empty()) FirstDifference(line.args[0], now);
  } catch (const std::runtime_error&) {
  }
  FirstDifference(text, now);
  return 0;
}
