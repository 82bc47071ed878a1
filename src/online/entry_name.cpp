/*
 * Decodes a name letter by letter, so the limit counts letters, not bytes: ten Cyrillic letters
 * take 20 bytes and pass. A bad letter is reported before a wrong length.
 */
#include "online/entry_name.h"

#include "platform/utf8.h"
#include "records/cp1251.h"

namespace zumbra::online {

std::optional<std::string> WhyNotAName(std::string_view utf8) {
  size_t letters = 0;
  for (size_t i = 0; i < utf8.size(); ++letters) {
    const auto [length, letter] = DecodeUtf8At(utf8, i);
    if (length == 0) return "the name is not UTF-8";
    if (!IsTypedCharacter(letter) || letter == kReplacementCharacter || !UnicodeToCp1251(letter))
      return "the name has a letter the records table cannot hold";
    i += length;
  }
  if (letters == 0) return "the name is empty";
  if (letters > kMaxNameLetters) return "the name is longer than 10 letters";
  return std::nullopt;
}

}  // namespace zumbra::online
