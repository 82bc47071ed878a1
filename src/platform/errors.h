#pragma once
// The errors the platform raises. An error thrown inside a handler or a frame tick ends that
// handler or tick; the message loop catches it and shows its text in the error box.
#include <stdexcept>
#include <string>

namespace zumbra {

// A file that cannot be opened; the text names the file and gives the system's reason.
struct EFOpenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A picture file that is damaged, truncated, of an unsupported kind or of absurd size.
struct EInvalidGraphic : std::runtime_error {
  using std::runtime_error::runtime_error;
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
