#pragma once
// The pictures of the built data folder, read the way the game reads them.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "pictures/picture_decode.h"

namespace zumbra {

// `gamePath` as the game names it ("data\menu\p1.bmp"), relative to the folder holding "data".
inline DecodedPicture ReadBuiltPicture(std::string_view gamePath) {
  std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
  return ReadPictureFile(gamePath);
}

inline const uint8_t* PixelAt(const DecodedPicture& picture, int x, int y) {
  return picture.rgb.data() + (static_cast<size_t>(y) * picture.width + x) * 3;
}

inline bool IsKey(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

inline double Luminance(const uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

}  // namespace zumbra
