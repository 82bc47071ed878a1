#pragma once
// A scenario script: one command per line, words separated by blanks, texts in double quotes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zumbra::script {

struct Line {
  int number = 0;  // 1-based, for messages
  std::string command;
  std::vector<std::string> args;  // quoted texts come without their quotes
  std::vector<bool> quoted;
};

// Splits the script into lines; throws std::runtime_error "LINE: why" on a malformed line or an
// unknown command, before anything runs.
std::vector<Line> ParseScript(const std::string& text);

// Whether a command may still run once the program has ended (the checks).
bool IsCheck(const std::string& command);

// A whole number in decimal, the whole text and nothing else; false when it is not one.
bool ParseWhole(std::string_view text, int64_t& value);

}  // namespace zumbra::script
