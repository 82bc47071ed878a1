#pragma once
// The errors the platform raises. An error thrown inside a handler or a frame tick ends that
// handler or tick; the message loop catches it and shows its text in the error box.
#include <new>
#include <stdexcept>
#include <string>

namespace zumbra {

// An error of the game's own, one the window library it was written for never raised: its text
// for standard error stays in English, as a command-line program's does (what()), and the box
// tells the player in the game's language (BoxText()). The window library's own errors keep the
// one text they always had, in the box too.
class EGameError : public std::runtime_error {
 public:
  EGameError(const std::string& logText, const std::string& boxText) : std::runtime_error(logText), boxText_(boxText) {}
  const char* BoxText() const noexcept { return boxText_.what(); }

 private:
  std::runtime_error boxText_;  // a string that copies without throwing, as an exception must
};

// The text an error shows in the box: an error of the game's own in the game's language, and so
// a lack of memory, whose library text ("std::bad_alloc") tells a player nothing; any other as its
// own text.
inline const char* BoxTextOf(const std::exception& error) noexcept {
  if (const auto* own = dynamic_cast<const EGameError*>(&error)) return own->BoxText();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return "Не хватает памяти.";
  return error.what();
}

// A file that cannot be opened; the text names the file and gives the system's reason.
struct EFOpenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A picture file that is damaged, truncated, of an unsupported kind or of absurd size.
struct EInvalidGraphic : EGameError {
  using EGameError::EGameError;
};

// A picture key that the picture list does not hold.
struct EPictureCollectionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A display that cannot be created in the requested mode.
struct EDirectDrawError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zumbra
