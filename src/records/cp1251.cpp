#include "records/cp1251.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zumbra {
namespace {

constexpr char32_t Unassigned = 0xFFFD;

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
  std::ranges::sort(pairs);
  return pairs;
}();

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    // Nothing in the table lies beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes the UTF-8 sequence at `text[i]`; returns its length and the character, or length 0 when
// the bytes there are no valid sequence (stray continuation, overlong form, surrogate, cut short).
std::pair<size_t, char32_t> DecodeUtf8(std::string_view text, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return {1, lead};
  size_t length = 0;
  char32_t ch = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, ch = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  if (text.size() - i < length || at(1) < low || at(1) > high) return {0, 0};
  for (size_t k = 1; k < length; ++k) {
    if (!IsContinuation(at(k))) return {0, 0};
    ch = (ch << 6) | (at(k) & 0x3F);
  }
  return {length, ch};
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : HighHalf[byte - 0x80]; }

std::optional<unsigned char> UnicodeToCp1251(char32_t ch) {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  const auto it = std::ranges::lower_bound(ByCharacter, ch, {}, &std::pair<char32_t, unsigned char>::first);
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
    const auto [length, ch] = DecodeUtf8(utf8, i);
    const auto byte = length ? UnicodeToCp1251(ch) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
    i += length ? length : 1;
  }
  return out;
}

}  // namespace zumbra
