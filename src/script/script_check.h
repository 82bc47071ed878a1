#pragma once
// What a script may hold, checked line by line: before a script runs (so that a wrong line is
// refused before anything happens) and again as each line runs.
#include <cstdint>
#include <string_view>

#include "script/script.h"

namespace zumbra::script {

// A scenario script is the project's own: the driver's whole language. A recording is data that
// players share: it holds the set-up, the user's events, the passes of time and its final state,
// and nothing that reads or writes a file or changes the game from outside.
enum class ScriptKind { Scenario, Recording };

// Whether a script's first line is the one every recording starts with.
bool StartsAsRecording(std::string_view firstLine);

// The virtual time a script may play: two days of play, more than any game lasts and well short
// of the day the clock runs over (49 days). An idle pass counts at least a millisecond.
inline constexpr uint64_t kMaxPlayMs = uint64_t{48} * 60 * 60 * 1000;

// The work a script may ask of the program, counted in idle passes: each pass (a frame, at most)
// counts one, and each of the user's events four, which is what a key costs at the name entry,
// where every key repaints the window. 200,000 is 55 minutes of play at sixty frames a second,
// longer than a game, and keeps the check of any file within the other bounds to half a minute
// on a slow machine (frames of the last level cost the most): the play time alone let a file of
// 64 MB ask for millions of typed letters or frames, hours of work.
inline constexpr uint64_t kMaxWork = 200'000;
inline constexpr uint64_t kEventWork = 4;

class ScriptCheck {
 public:
  explicit ScriptCheck(ScriptKind kind, uint64_t maxPlayMs = kMaxPlayMs, uint64_t maxWork = kMaxWork)
      : kind_(kind), maxPlayMs_(maxPlayMs), maxWork_(maxWork) {}

  // Takes the script's next line; throws std::runtime_error saying why the line may not be
  // there (without its number, which the caller adds).
  void Take(const Line& line);

  uint64_t PlayedMs() const { return playedMs_; }
  uint64_t Work() const { return work_; }

 private:
  void Spend(uint64_t ms);
  void Ask(uint64_t work);

  ScriptKind kind_;
  uint64_t maxPlayMs_;
  uint64_t maxWork_;
  uint64_t playedMs_ = 0;
  uint64_t work_ = 0;
  uint64_t frameMs_ = 16;  // as the `frame` lines set it
  bool started_ = false;   // a line other than the set-up has come
  bool ended_ = false;     // a recording's final state has come
};

}  // namespace zumbra::script
