// The one UTF-8 codec, and its one rule for broken input: U+FFFD for the byte, then on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"

namespace zumbra {
namespace {

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBrokenByte) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u32string expected;
  };
  // Adjacent literals such as "a\x80" "b" stay split because a hex escape swallows every hex digit
  // after it, so the b would join the number. The rejected forms have sound bit patterns but
  // forbidden values: ED A0 80 works out to U+D800, and F4 90 80 80 to 0x110000.
  const std::vector<Case> cases = {
      {"ASCII", "Zed 9", U"Zed 9"},
      {"two bytes (Cyrillic)", "Вася", U"Вася"},
      {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
      {"four bytes", "\xF0\x9F\x8E\xAF", U"\U0001F3AF"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"an overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut short at the end", "ok\xD0", U"ok\uFFFD"},
      {"cut short before another character",
       "\xE2\x82"
       "a",
       U"\uFFFD\uFFFDa"},
      {"a byte no sequence begins with", "\xFF", U"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.what;
}

TEST(Utf8, EncodesEveryCharacterUtf8CanHoldAndReplacesTheRest) {
  // One character for each encoded length from one to four bytes, then the highest code point. The
  // round trip leans on DecodeUtf8, which the test above pins to literal bytes.
  for (char32_t ch : {U'a', U'\u0416', U'\u20AC', U'\U0001F3AF', U'\U0010FFFF'}) {
    std::string bytes;
    AppendUtf8(bytes, ch);
    EXPECT_EQ(DecodeUtf8(bytes), std::u32string(1, ch)) << static_cast<uint32_t>(ch);
  }
  for (char32_t ch : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    std::string bytes;
    AppendUtf8(bytes, ch);
    EXPECT_EQ(bytes, "\xEF\xBF\xBD") << static_cast<uint32_t>(ch);
  }
}

}  // namespace
}  // namespace zumbra
