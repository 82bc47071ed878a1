#pragma once
// The game's names (picture keys, file and folder names) are matched without regard to letter
// case, the Latin letters only, whatever the locale.
#include <algorithm>
#include <string_view>

namespace zumbra {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace zumbra
