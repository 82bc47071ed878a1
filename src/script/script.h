#pragma once
// A scenario script: one command per line, words separated by blanks, texts in double quotes.
#include <cstdint>
#include <functional>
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

// Splits the script into lines; throws std::runtime_error "LINE: why" on a malformed line or a
// command that `isCommand` does not know, before anything runs.
std::vector<Line> ParseScript(const std::string& text, const std::function<bool(const std::string&)>& isCommand);

// A whole number in decimal, the whole text and nothing else; false when it is not one.
bool ParseWhole(std::string_view text, int64_t& value);

}  // namespace zumbra::script
