#pragma once
// The two kinds of picture file the game ships: Windows bitmaps and JPEG. Every picture arrives
// from disk through these functions, so they are the one place that has to stand up to a damaged
// or hostile file: such a file gives an error naming it, never a crash or a half-drawn picture.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace zumbra {

// Neither side of a picture may exceed this; it bounds every allocation a file can ask for.
inline constexpr int kMaxPictureSide = 8192;

// A decoded picture: rows top-down, 3 bytes per pixel in the order red, green, blue.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Both raise EInvalidGraphic with a message naming `fileName` for damaged, truncated, unsupported
// or absurd input.
DecodedPicture DecodeBmp(std::span<const uint8_t> bytes, const std::string& fileName);
DecodedPicture DecodeJpeg(std::span<const uint8_t> bytes, const std::string& fileName);

// Opens a game path (backslashes, any letter case), reads the whole file and decodes it by its
// ending: ".bmp" as a Windows bitmap, ".jpg" or ".jpeg" as JPEG (letter case ignored). Any other
// ending raises EInvalidGraphic naming the file. A file that cannot be opened or read raises
// EFOpenError with the text `Cannot open file "<game path>". <system's reason>`.
DecodedPicture ReadPictureFile(std::string_view gamePath);

// Raises EInvalidGraphic for the picture file `fileName`, giving `reason`.
[[noreturn]] void ThrowInvalidPicture(const std::string& fileName, std::string_view reason);

}  // namespace zumbra
