/*
 * Checks the conversion between Windows-1251 and Unicode, first for single characters in both
 * directions, then for whole strings to and from UTF-8. Strings have to give a result even for
 * input that has no counterpart, so they put a replacement in its place.
 */
#include "records/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace zumbra {
namespace {

TEST(Cp1251Test, EveryAssignedByteComesBackFromItsCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    // 0x98 has no character: it decodes to U+FFFD, which has no code to come back to.
    if (byte == 0x98) continue;
    const char32_t ch = Cp1251ToUnicode(static_cast<unsigned char>(byte));
    EXPECT_NE(ch, U'\uFFFD') << "byte " << byte;
    EXPECT_EQ(UnicodeToCp1251(ch), byte) << "byte " << byte;
  }
}

TEST(Cp1251Test, KnownCharacters) {
  struct Case {
    unsigned char byte;
    char32_t ch;
  };
  const Case cases[] = {
      {0x00, U'\0'},     {0x41, U'A'},      {0x7F, U'\x7F'}, {0x80, U'Ђ'}, {0x88, U'€'},
      {0x98, U'\uFFFD'}, {0xA0, U'\u00A0'}, {0xA8, U'Ё'},    {0xB8, U'ё'}, {0xB9, U'№'},
      {0xC0, U'А'},      {0xDF, U'Я'},      {0xE0, U'а'},    {0xFF, U'я'}, {0x96, U'–'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp1251ToUnicode(c.byte), c.ch) << "byte " << int(c.byte);
}

TEST(Cp1251Test, CharactersWithoutACode) {
  // U+0080 and U+00C0 equal bytes in use, but those bytes mean Ђ and А, so a plain cast would be
  // wrong.
  for (const char32_t ch : {U'\u0080', U'\u00C0', U'日', U'\uFFFD', U'😀', U'\U0010FFFF'})
    EXPECT_FALSE(UnicodeToCp1251(ch)) << "U+" << std::hex << static_cast<uint32_t>(ch);
}

TEST(Cp1251Test, Utf8ToCp1251) {
  struct Case {
    const char* what;
    std::string utf8, bytes;
  };
  // A valid character without a code gives one question mark whatever its length, malformed input
  // one for each byte: 😀 is four bytes and one mark, the surrogate three bytes and three marks.
  const Case cases[] = {
      {"russian", "Вася Пётр", "\xC2\xE0\xF1\xFF \xCF\xB8\xF2\xF0"},
      {"ascii and nul", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"no code", "日本", "??"},
      {"four bytes", "x😀y", "x?y"},
      {"stray byte", "\xFF", "?"},
      {"cut short", "a\xD0", "a?"},
      {"overlong", "\xC0\x80", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond unicode", "\xF4\x90\x80\x80", "????"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes) << c.what;
}

TEST(Cp1251Test, Cp1251ToUtf8) {
  EXPECT_EQ(Cp1251ToUtf8("\xC2\xE0\xF1\xFF \xA8\xB9"), "Вася Ё№");
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\uFFFD");
  EXPECT_EQ(Cp1251ToUtf8(std::string("\0", 1)), std::string("\0", 1));
}

}  // namespace
}  // namespace zumbra
