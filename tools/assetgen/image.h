#pragma once
// Pictures as the asset tool handles them between rsvg-convert and the game's files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zumbra::assetgen {

// Straight (not premultiplied) 8-bit RGBA, rows top-down.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Straight 8-bit RGB, rows top-down.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Throws std::runtime_error naming the file when it cannot be read as PNG.
RgbaImage ReadPng(const std::filesystem::path& file);

// The PNG file bytes of `image`.
std::vector<uint8_t> EncodePng(const RgbaImage& image);

// `image` as a PNG data address ("data:image/png;base64,..."), for the sheets that inline their
// pictures in SVG; an RGB image is fully opaque.
std::string InlinePng(const RgbaImage& image);
std::string InlinePng(const RgbImage& image);

// Colour-keyed pictures: the game skips pure white. Whatever rsvg-convert left less than half
// covered becomes that white; a visible pixel that the 16-bit display would turn into the same
// white is moved just off it, so nothing meant to show is ever keyed out.
RgbImage ApplyWhiteKey(const RgbaImage& image);

// Opaque pictures: any coverage left over is laid on black.
RgbImage FlattenOnBlack(const RgbaImage& image);

// True when the display's 16-bit format (5-6-5) turns the colour into its white.
constexpr bool IsWhiteIn565(uint8_t r, uint8_t g, uint8_t b) { return r >= 248 && g >= 252 && b >= 248; }

// 24-bit uncompressed Windows bitmap, bottom-up as Windows writes them.
void WriteBmp24(const RgbImage& image, const std::filesystem::path& file);

// Baseline JPEG at the given quality, without chroma subsampling so lettering stays crisp.
void WriteJpeg(const RgbImage& image, int quality, const std::filesystem::path& file);

}  // namespace zumbra::assetgen
