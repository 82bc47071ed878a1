#pragma once
// Player names live in the records file in Windows-1251, the code page the game was first written
// for, so old tables stay readable; in memory every text of the game is UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace zumbra {

// The character of one Windows-1251 byte; the one unassigned byte (0x98) is U+FFFD.
char32_t Cp1251ToUnicode(unsigned char byte);

// The Windows-1251 byte of a character, or nothing when the code page has none for it.
std::optional<unsigned char> UnicodeToCp1251(char32_t ch);

// Whole texts. A character without a code in 1251 is written as "?", and so is every byte of a
// broken UTF-8 sequence.
std::string Cp1251ToUtf8(std::string_view bytes);
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace zumbra
