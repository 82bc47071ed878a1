#pragma once
// The game's one UTF-8 codec: typed text, the records' names, scripts. One rule for broken input:
// a byte that does not begin a well-formed sequence (a stray continuation byte, an overlong form,
// a surrogate, a sequence cut short, beyond U+10FFFF) reads as U+FFFD, and reading goes on at the
// next byte.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zumbra {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The sequence at text[i]: its length and its character; length 0 when no well-formed sequence
// starts there.
std::pair<size_t, char32_t> DecodeUtf8At(std::string_view text, size_t i);

// Every character of the text, broken sequences as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Whether a key's character types itself into a line of text: not a control character (below 32,
// or 127), not a surrogate, within Unicode.
constexpr bool IsTypedCharacter(char32_t ch) {
  return ch >= 32 && ch != 127 && (ch < 0xD800 || ch > 0xDFFF) && ch <= 0x10FFFF;
}

// Appends the character; one that no UTF-8 can hold (a surrogate, beyond U+10FFFF) as U+FFFD.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace zumbra
