// zumbra-contact-sheet SHEET.svg DATA_DIR
//
// Lays every picture of a built data folder out on one sheet, at its own size and labelled, read
// back through the game's own decoders. Keyed pictures (the bitmaps) have their pure white made
// see-through, so the chequer behind shows exactly what the game will skip, and any light fringe
// the key leaves stands out against it. rsvg-convert turns the sheet into a PNG.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "image.h"
#include "pictures/picture_decode.h"
#include "sheet.h"

namespace zumbra::assetgen {
namespace {

constexpr int kSheetWidth = 1680;
constexpr int kMargin = 24;
constexpr int kLabelHeight = 22;
constexpr int kLabelCharWidth = 8;  // generous for 13-pixel DejaVu Sans
// Small pictures are shown once more, enlarged this many times with hard pixel edges.
constexpr int kZoom = 4;
constexpr int kZoomBelow = 65;

// "bk2" before "bk10": runs of digits compare as numbers.
bool NaturalLess(const std::string& a, const std::string& b) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      size_t i2 = i, j2 = j;
      while (i2 < a.size() && digit(a[i2])) ++i2;
      while (j2 < b.size() && digit(b[j2])) ++j2;
      long x = std::stol(a.substr(i, i2 - i)), y = std::stol(b.substr(j, j2 - j));
      if (x != y) return x < y;
      i = i2;
      j = j2;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  return a.size() - i < b.size() - j;
}

// The picture on its chequer, inlined as PNG.
std::string Placed(int x, int y, const RgbaImage& image) {
  const std::string box = "x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" +
                          std::to_string(image.width) + "' height='" + std::to_string(image.height) + "'";
  return "<rect " + box + " fill='url(#chequer)'/>\n<image " + box + " href='" + InlinePng(image) + "'/>\n";
}

// Every pixel as a zoom x zoom block, so single stray pixels can be seen.
RgbaImage Enlarged(const RgbaImage& image, int zoom) {
  RgbaImage out{image.width * zoom, image.height * zoom, {}};
  out.rgba.reserve(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      auto at =
          image.rgba.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(y / zoom) * image.width + x / zoom) * 4);
      out.rgba.insert(out.rgba.end(), at, at + 4);
    }
  return out;
}

RgbaImage Revealed(const DecodedPicture& picture, bool keyed) {
  RgbaImage image{picture.width, picture.height, {}};
  for (size_t i = 0; i < picture.rgb.size(); i += 3) {
    uint8_t r = picture.rgb[i], g = picture.rgb[i + 1], b = picture.rgb[i + 2];
    bool key = keyed && r == 255 && g == 255 && b == 255;
    image.rgba.insert(image.rgba.end(), {r, g, b, static_cast<uint8_t>(key ? 0 : 255)});
  }
  return image;
}

int Run(const std::filesystem::path& sheet, const std::filesystem::path& dataDir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
    std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".bmp" || ext == ".jpg"))
      files.push_back(std::filesystem::relative(entry.path(), dataDir));
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return NaturalLess(a.generic_string(), b.generic_string()); });

  // The game names its files relative to the folder that holds "data".
  const auto absoluteSheet = std::filesystem::absolute(sheet);
  std::filesystem::current_path(std::filesystem::absolute(dataDir).parent_path());
  const std::string dataName = std::filesystem::absolute(dataDir).filename().string();

  std::string body;
  int x = kMargin, y = kMargin, rowHeight = 0;
  for (const auto& file : files) {
    std::string gamePath = dataName + "\\" + file.generic_string();
    std::replace(gamePath.begin(), gamePath.end(), '/', '\\');
    DecodedPicture picture = ReadPictureFile(gamePath);
    const std::string label =
        file.generic_string() + "  " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
    const bool zoomed = picture.width < kZoomBelow && picture.height < kZoomBelow;
    const int shownWidth = zoomed ? picture.width * (1 + kZoom) + kMargin / 2 : picture.width;
    const int shownHeight = zoomed ? picture.height * kZoom : picture.height;
    const int cellWidth = std::max(shownWidth, static_cast<int>(label.size()) * kLabelCharWidth);
    if (x + cellWidth > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kLabelHeight + kMargin;
      rowHeight = 0;
    }
    const RgbaImage revealed = Revealed(picture, file.extension() == ".bmp");
    body += Placed(x, y, revealed);
    if (zoomed) body += Placed(x + picture.width + kMargin / 2, y, Enlarged(revealed, kZoom));
    body +=
        "<text x='" + std::to_string(x) + "' y='" + std::to_string(y + shownHeight + 16) + "'>" + label + "</text>\n";
    x += cellWidth + kMargin;
    rowHeight = std::max(rowHeight, shownHeight);
  }
  const int height = y + rowHeight + kLabelHeight + kMargin;

  const std::string chequer =
      "<pattern id='chequer' width='16' height='16' patternUnits='userSpaceOnUse'>"
      "<rect width='16' height='16' fill='#8c8c8c'/><rect width='8' height='8' fill='#b4b4b4'/>"
      "<rect x='8' y='8' width='8' height='8' fill='#b4b4b4'/></pattern>";
  return WriteSheet(absoluteSheet, kSheetWidth, height, 13, chequer, body) ? 0 : 1;
}

}  // namespace
}  // namespace zumbra::assetgen

int main(int argc, char** argv) {
  return zumbra::assetgen::SheetToolMain(argc, argv, "zumbra-contact-sheet", zumbra::assetgen::Run);
}
