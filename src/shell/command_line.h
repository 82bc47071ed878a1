#pragma once
// The game's command line, in the GNU manner: a few long options, each also as --name=VALUE and
// in any unambiguous abbreviation. Without options the game starts as it always has.
#include <filesystem>
#include <string>
#include <vector>

namespace zumbra {

struct CommandLine {
  bool Help = false;
  bool Version = false;
  bool Windowed = false;                // start in a window instead of full screen
  std::filesystem::path DataFolder{};   // --data: empty when not given
  std::filesystem::path RecordsFile{};  // --records: empty when not given
  std::filesystem::path RecordTo{};     // --record: write the game to this script
  std::filesystem::path Replay{};       // --replay: show this recording instead of playing
  std::string Online{};                 // --online: the online records table's address
  std::string Error{};                  // what was wrong with the arguments; empty when nothing
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);  // without the program's name

std::string UsageText();
std::string VersionText();

}  // namespace zumbra
