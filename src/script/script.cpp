#include "script/script.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>
#include <version>

namespace zumbra::script {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Line Tokenize(std::string_view text, int number) {
  Line line;
  line.number = number;
  // The first word is the command; the rest go straight to the arguments.
  bool first = true;
  auto add = [&line, &first, number](std::string word, bool quoted) {
    if (first) {
      first = false;
      line.command = std::move(word);
      return;
    }
    if (line.args.size() == kMaxLineWords)
      throw LineError(number, "the line has more than " + std::to_string(kMaxLineWords) + " words");
    line.args.push_back(std::move(word));
    line.quoted.push_back(quoted);
  };
  size_t i = 0;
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
      if (!closed) throw LineError(number, "unterminated text");
      add(std::move(word), true);
      continue;
    }
    size_t end = text.find_first_of(" \t\r", i);
    if (end == std::string_view::npos) end = text.size();
    add(std::string(text.substr(i, end - i)), false);
    i = end;
  }
  return line;
}

}  // namespace

LineReader::LineReader(std::istream& in) : in_(in), buffer_(kMaxLineBytes + 2) {}

bool LineReader::ReadRaw(std::string_view& raw) {
  if (!in_.good()) return false;
  // Room for the longest line, its CR and one byte more, which tells a line that is too long.
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const auto taken = static_cast<size_t>(in_.gcount());
  if (taken == 0 && in_.eof()) return false;
  ++number_;
  bytes_ += taken;
  if (bytes_ > kMaxScriptBytes)
    throw LineError(number_, "the script goes on past " + std::to_string(kMaxScriptBytes >> 20) + " MB");
  // Without a line break within the buffer, the line is too long; at the end of the script
  // the last line needs none.
  size_t length = in_.eof() ? taken : taken - 1;
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  if (in_.fail() || length > kMaxLineBytes)
    throw LineError(number_, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
  raw = std::string_view(buffer_.data(), length);
  if (number_ == 1) {
    if (raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    firstLine_ = raw;
  }
  return true;
}

bool LineReader::Next(Line& line) {
  std::string_view raw;
  while (ReadRaw(raw)) {
    const size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || raw[first] == '#') continue;
    line = Tokenize(raw, number_);
    return true;
  }
  if (in_.bad()) throw LineError(number_ + 1, "the script cannot be read any further");
  return false;
}

std::vector<Line> ParseScript(const std::string& text, const std::function<bool(const std::string&)>& isCommand) {
  std::istringstream in(text);
  LineReader reader(in);
  std::vector<Line> lines;
  Line line;
  while (reader.Next(line)) {
    if (!isCommand(line.command)) throw LineError(line.number, "unknown command '" + line.command + "'");
    lines.push_back(std::move(line));
  }
  return lines;
}

bool ParseWhole(std::string_view text, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end;
}

bool ParseWhole(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end;
#else
  // The browser build's standard library reads no fractions with from_chars: strtod in the C locale
  // the game keeps, refusing what from_chars refuses too (blanks, a plus sign, hexadecimal).
  if (text.empty() || text.find_first_of(" \t\n\r\f\v+xX") != std::string_view::npos) return false;
  const std::string copy(text);
  char* stop = nullptr;
  errno = 0;
  const double read = std::strtod(copy.c_str(), &stop);
  if (errno == ERANGE || stop != copy.c_str() + copy.size()) return false;
  value = read;
  return true;
#endif
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {  // U+0080 to U+009F in UTF-8
      shown += "\\u00";
      shown += kHex[next >> 4];
      shown += kHex[next & 15];
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace zumbra::script
