#include "online/recording_verdict.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "online/entry_name.h"
#include "script/play_script.h"
#include "script/script_check.h"

namespace zumbra::online {
namespace {

using Result = std::pair<std::string, int32_t>;  // a name and its score in the table

std::vector<Result> FinalTable() {
  std::vector<Result> table;
  for (int place = 1; place <= 10; ++place)
    if (!Game.RecordNames[place].empty()) table.emplace_back(Game.RecordNames[place], Game.RecordScores[place]);
  return table;
}

// The results of `after` that `before` does not hold, each counted as often as it is new.
std::vector<Result> NewResults(std::vector<Result> before, std::vector<Result> after) {
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  std::vector<Result> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  return added;
}

// The first line of what the replay said: the line at fault, or the first state that differs.
std::string FirstLine(const std::string& said) {
  const std::string line = said.substr(0, said.find('\n'));
  return line.empty() ? "it does not play to its end" : line;
}

}  // namespace

Verdict Refused(std::string reason) {
  Verdict verdict;
  verdict.reason = std::move(reason);
  return verdict;
}

Verdict JudgeRecording(const std::string& recording, const Claim& claim) {
  if (recording.size() > kMaxRecordingBytes) return Refused("the recording is larger than 4 MB");
  if (const auto why = WhyNotAName(claim.name)) return Refused(*why);
  if (!script::StartsAsRecording(recording.substr(0, recording.find('\n'))))
    return Refused("this is not a recording of the game");
  // Its last line is the state it ends in, which the replay must reach.
  const size_t end = recording.find_last_not_of("\r\n");
  const size_t last = end == std::string::npos ? 0 : recording.rfind('\n', end) + 1;
  if (recording.compare(last, 6, "dump \"") != 0) return Refused("the recording does not end with its final state");
  // Every step of the replay is looked at. The game judged is the last one to come to its end (a
  // recording is of a whole session, which may hold several): a cheat in force at any moment of
  // it disqualifies it; its points as it ends, its own length, and the table before it began and
  // after its name entry are kept.
  struct Played {
    bool cheated = false;
    uint32_t startMs = 0, endMs = 0;
    int32_t points = 0;
    std::vector<Result> tableBefore;
  };
  std::optional<Played> current, judged;
  std::optional<std::vector<Result>> tableAfter;
  uint8_t previous = ScreenMenu;
  const script::Watcher watcher{[&](const Surface16&, uint32_t clockMs) {
    const uint8_t screen = Game.CurScreen;
    if (BeginsAGame(previous, screen)) {
      if (judged && !tableAfter) tableAfter = FinalTable();
      current = Played{.startMs = clockMs, .tableBefore = FinalTable()};
    }
    if (current) current->cheated = current->cheated || Game.CheatMode != 0 || Game.Cheated != 0;
    if (screen == ScreenGameOver && previous != ScreenGameOver && current) {
      current->endMs = clockMs;
      current->points = Points();
      judged = std::exchange(current, std::nullopt);
      tableAfter.reset();
    }
    previous = screen;
    return true;
  }};
  script::PlayOptions options;
  options.recording = true;
  options.watcher = &watcher;
  std::ostringstream said;
  const int status = script::PlayScript("recording", recording, said, options);
  if (status == 2) return Refused("the recording is malformed: " + FirstLine(said.str()));
  if (status != 0) return Refused("the replay does not end as recorded: " + FirstLine(said.str()));
  if (!judged) return Refused("no game in the recording comes to its end");
  if (judged->cheated) return Refused("a cheat code was used");
  if (judged->points != claim.score) return Refused("the score claimed is not the game's");

  // A game that made the player's own table went in under the name typed then: the claim must be
  // that name. A game that did not is entered under the name claimed.
  const std::vector<Result> added = NewResults(judged->tableBefore, tableAfter ? *tableAfter : FinalTable());
  if (!added.empty() && (added.front().first != claim.name || added.front().second != judged->points))
    return Refused("the name claimed is not the one entered in the game");
  Verdict verdict;
  verdict.accepted = true;
  verdict.name = claim.name;
  verdict.score = judged->points;
  verdict.playedMs = judged->endMs - judged->startMs;
  return verdict;
}

}  // namespace zumbra::online
