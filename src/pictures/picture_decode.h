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

// Neither side of a picture may exceed this,
inline constexpr int kMaxPictureSide = 8192;
// nor its area this: twice each way the largest picture the game ships (800 x 600), and the bound
// on every allocation a file can ask for.
inline constexpr int64_t kMaxPicturePixels = int64_t{2048} * 2048;

// A decoded picture: rows top-down, 3 bytes per pixel in the order red, green, blue.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Both raise EInvalidGraphic with a message naming `fileName` for damaged, truncated, unsupported
// or absurd input, and for a picture of more than `maxPixels` (at most kMaxPicturePixels) pixels;
// they learn the size from the headers and refuse before any pixel memory is taken.
DecodedPicture DecodeBmp(std::span<const uint8_t> bytes, const std::string& fileName, int64_t maxPixels);
DecodedPicture DecodeJpeg(std::span<const uint8_t> bytes, const std::string& fileName, int64_t maxPixels);
inline DecodedPicture DecodeBmp(std::span<const uint8_t> bytes, const std::string& fileName) {
  return DecodeBmp(bytes, fileName, kMaxPicturePixels);
}
inline DecodedPicture DecodeJpeg(std::span<const uint8_t> bytes, const std::string& fileName) {
  return DecodeJpeg(bytes, fileName, kMaxPicturePixels);
}

// Opens a game path (backslashes, any letter case), reads the whole file and decodes it by its
// ending: ".bmp" as a Windows bitmap, ".jpg" or ".jpeg" as JPEG (letter case ignored). Any other
// ending raises EInvalidGraphic naming the file. A file that cannot be opened or read raises
// EFOpenError with the text `Cannot open file "<game path>". <system's reason>`.
DecodedPicture ReadPictureFile(std::string_view gamePath, int64_t maxPixels = kMaxPicturePixels);

// Raises EInvalidGraphic for the picture file `fileName`: `reason` goes to the log, and the box
// tells the player in the game's language that the picture is damaged or of a kind the game does
// not read, or says `boxText` when given.
[[noreturn]] void ThrowInvalidPicture(const std::string& fileName, std::string_view reason);
[[noreturn]] void ThrowInvalidPicture(const std::string& fileName, std::string_view reason, const std::string& boxText);

// Raises EInvalidGraphic for a claimed size outside 1..kMaxPictureSide on either side, or of more
// pixels than kMaxPicturePixels or than `maxPixels` (the room its picture list has left).
void CheckPictureSize(int64_t width, int64_t height, int64_t maxPixels, const std::string& fileName);

}  // namespace zumbra
