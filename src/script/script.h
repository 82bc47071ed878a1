#pragma once
// A scenario script: one command per line, words separated by blanks, texts in double quotes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zumbra::script {

// What a script may be. A five-minute game records into about 220 KB with lines of a few hundred
// bytes; the final state's line grows with the names in the records table, which reach a few
// kilobytes each at the very most.
inline constexpr size_t kMaxScriptBytes = size_t{64} << 20;
inline constexpr size_t kMaxLineBytes = size_t{1} << 20;
// A recording's lines have 33 words at most; the scenario scripts' a few dozen.
inline constexpr size_t kMaxLineWords = 1024;

// A line the driver refuses: its number (0: none in particular) and why.
struct LineError : std::runtime_error {
  LineError(int line, const std::string& why) : std::runtime_error(why), number(line) {}
  int number;
};

struct Line {
  int number = 0;  // 1-based, for messages
  std::string command;
  std::vector<std::string> args;  // quoted texts come without their quotes
  std::vector<bool> quoted;
};

// Reads a script's lines one at a time, holding no more than one line: a script is read as it
// plays, however long it is. A UTF-8 byte-order mark before the first line is passed over.
class LineReader {
 public:
  explicit LineReader(std::istream& in);

  // The next line that holds a command (blank lines and comments are passed over); false at the
  // end. Throws LineError on a malformed line, a line longer than
  // kMaxLineBytes, or once the script has gone past kMaxScriptBytes.
  bool Next(Line& line);

  // The script's first line as written (without its line break), once Next has been called.
  const std::string& FirstLine() const { return firstLine_; }

 private:
  bool ReadRaw(std::string_view& raw);

  std::istream& in_;
  std::vector<char> buffer_;
  size_t bytes_ = 0;
  int number_ = 0;
  std::string firstLine_;
};

// Splits the script into lines; throws LineError on a malformed line or a
// command that `isCommand` does not know, before anything runs.
std::vector<Line> ParseScript(const std::string& text, const std::function<bool(const std::string&)>& isCommand);

// A whole number in decimal, the whole text and nothing else; false when it is not one.
bool ParseWhole(std::string_view text, int64_t& value);
// The same for a number with a fraction or an exponent ("0.5", "-2", "1e3").
bool ParseWhole(std::string_view text, double& value);

// A message that quotes a script, made safe for a terminal: control characters (C0, DEL and the
// C1 range, which a terminal takes as the start of a command) are shown as escapes ("\x1b",
// "\u009b"), so a script cannot blank or rewrite what is said about it.
std::string Printable(std::string_view text);

}  // namespace zumbra::script
