#include "script/script.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace zumbra::script {
namespace {

Line Tokenize(const std::string& text, int number) {
  Line line;
  line.number = number;
  size_t i = 0;
  std::vector<std::string> words;
  std::vector<bool> quoted;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
      ++i;
      continue;
    }
    if (text[i] == '"') {
      std::string word;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char c = text[i++];
        if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
          word += text[i++];  // only \" and \\ are escapes: game paths keep their backslashes
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) throw std::runtime_error(std::to_string(number) + ": unterminated text");
      words.push_back(word);
      quoted.push_back(true);
      continue;
    }
    size_t end = text.find_first_of(" \t\r", i);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(i, end - i));
    quoted.push_back(false);
    i = end;
  }
  if (!words.empty()) {
    line.command = words.front();
    line.args.assign(words.begin() + 1, words.end());
    line.quoted.assign(quoted.begin() + 1, quoted.end());
  }
  return line;
}

}  // namespace

std::vector<Line> ParseScript(const std::string& text, const std::function<bool(const std::string&)>& isCommand) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') continue;
    Line line = Tokenize(raw, number);
    if (!isCommand(line.command))
      throw std::runtime_error(std::to_string(number) + ": unknown command '" + line.command + "'");
    lines.push_back(std::move(line));
  }
  return lines;
}

bool ParseWhole(std::string_view text, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end;
}

}  // namespace zumbra::script
