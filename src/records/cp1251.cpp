#include "records/cp1251.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/utf8.h"

namespace zumbra {
namespace {

constexpr char32_t Unassigned = kReplacementCharacter;

// Bytes 0x80 to 0xFF. The upper half is the Russian alphabet in order; the lower half holds the
// other Cyrillic letters, typographic signs and a few Latin-1 ones.
constexpr std::array<char32_t, 128> HighHalf = [] {
  std::array<char32_t, 128> table{
      0x0402,     0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
      0x20AC,     0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
      0x0452,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
      Unassigned, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
      0x00A0,     0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
      0x0401,     0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
      0x00B0,     0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
      0x0451,     0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
  };
  for (size_t i = 64; i < 128; ++i) table[i] = 0x0410 + (i - 64);  // А..я
  return table;
}();

// The same table turned round and sorted by character, for the way back.
constexpr auto ByCharacter = [] {
  std::array<std::pair<char32_t, unsigned char>, 127> pairs{};
  size_t n = 0;
  for (size_t i = 0; i < 128; ++i)
    if (HighHalf[i] != Unassigned) pairs[n++] = {HighHalf[i], static_cast<unsigned char>(0x80 + i)};
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}();

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : HighHalf[byte - 0x80]; }

std::optional<unsigned char> UnicodeToCp1251(char32_t ch) {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  const auto it = std::lower_bound(ByCharacter.begin(), ByCharacter.end(), ch,
                                   [](const auto& pair, char32_t key) { return pair.first < key; });
  if (it == ByCharacter.end() || it->first != ch) return std::nullopt;
  return it->second;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto [length, ch] = DecodeUtf8At(utf8, i);
    const auto byte = length ? UnicodeToCp1251(ch) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
    i += length ? length : 1;
  }
  return out;
}

}  // namespace zumbra
