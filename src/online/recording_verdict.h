#pragma once
// Whether a shared recording earns its entry in the online table. The recording (of a whole
// session, from the game's start) is replayed by the game itself on the headless backend, as
// `zumbra3-script --recording` plays it, and its last game to come to an end earns the entry only
// when the replay reaches the recording's own final state, that game ends with the score claimed,
// no cheat code was in force at any moment of it, and, where it made the player's own records
// table, the name it went in under is the one claimed.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zumbra::online {

// What a player's game says it made.
struct Claim {
  std::string name;  // UTF-8
  int32_t score = 0;
};

struct Verdict {
  bool accepted = false;
  std::string reason;  // why not, when not accepted
  std::string name;    // the entry's, when accepted
  int32_t score = 0;
  uint64_t playedMs = 0;  // the game's own time, from its first frame of play to its end
};

// A verdict that refuses, for this reason.
Verdict Refused(std::string reason);

// The bound of a submitted recording: a game of the 55 minutes a recording may play at most
// records into about 2.4 MB.
inline constexpr size_t kMaxRecordingBytes = size_t{4} << 20;

// Replays `recording` (the text of a .zs file) on the game's data (SetDataFolder, or the data
// folder of the current one) and judges it. Nothing of it is written anywhere but a scratch folder, removed at the end.
Verdict JudgeRecording(const std::string& recording, const Claim& claim);

}  // namespace zumbra::online
