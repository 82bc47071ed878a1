/*
 * Turns UTF-8 bytes into code points and back. Decoding rests on one step that judges the sequence
 * at a given index; the whole-text loop calls it again and again, moving on by the length it
 * returns, or by one byte when that length is 0. Encoding appends to the caller's string, and
 * nothing is remembered between calls.
 */
#include "platform/utf8.h"

namespace zumbra {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Needs i < text.size(), since the lead byte is read before the length is checked. E2 82 AC, for
// example, starts as 2, becomes 130 and ends as 0x20AC with length 3.
std::pair<size_t, char32_t> DecodeUtf8At(std::string_view text, size_t i) {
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
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return {0, 0};
  }
  // The size test comes first: length is at least 2 here, so at(1) is read only once that byte is
  // known to exist.
  if (text.size() - i < length || at(1) < low || at(1) > high) return {0, 0};
  for (size_t k = 1; k < length; ++k) {
    if (!IsContinuation(at(k))) return {0, 0};
    ch = (ch << 6) | (at(k) & 0x3F);
  }
  return {length, ch};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto [length, ch] = DecodeUtf8At(text, i);
    out.push_back(length ? ch : kReplacementCharacter);
    i += length ? length : 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
  // Done before the branches, so the replacement itself goes out through the three-byte one.
  if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = kReplacementCharacter;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace zumbra
