// zumbra-contrast-sheet SHEET.svg DATA_DIR
//
// The ten levels as a player sees them, each with every zumbra (all three kinds, intact and
// breaking up) and the cross-hair drawn over its sky, over its darkest and its lightest part and
// over a zumbra it aims at, through the colour key exactly as the game draws them. Each level is
// labelled with the worst contrast the outlines of the cross-hair and the whole zumbras reach on
// it (the measure the asset tests hold at 3:1). rsvg-convert turns the
// sheet into a PNG (docs/contrast-sheet.png).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contrast.h"
#include "image.h"
#include "pictures/picture_decode.h"
#include "sheet.h"

namespace zumbra::assetgen {
namespace {

constexpr int kFieldWidth = 800;
constexpr int kFieldHeight = 480;  // the panel covers the rows below
constexpr int kMargin = 16;
constexpr int kLabelHeight = 26;
constexpr int kColumns = 2;
constexpr int kLevels = 10;
constexpr int kKinds = 3;
constexpr int kFrames = 4;

RgbImage Read(const std::string& gamePath) {
  DecodedPicture picture = ReadPictureFile(gamePath);
  return {picture.width, picture.height, std::move(picture.rgb)};
}

// As the game draws a keyed picture: every pixel but the key's white, clipped to the field.
void Draw(RgbImage& field, const RgbImage& sprite, int left, int top) {
  for (int y = 0; y < sprite.height; ++y)
    for (int x = 0; x < sprite.width; ++x) {
      const int fx = left + x, fy = top + y;
      const uint8_t* p = &sprite.rgb[(static_cast<size_t>(y) * sprite.width + x) * 3];
      if (fx < 0 || fy < 0 || fx >= field.width || fy >= field.height || IsKeyedOut(p)) continue;
      std::copy(p, p + 3, &field.rgb[(static_cast<size_t>(fy) * field.width + fx) * 3]);
    }
}

double MeanLuminance(const RgbImage& field, int left, int top, int width, int height) {
  double sum = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const uint8_t* p = &field.rgb[(static_cast<size_t>(y) * field.width + x) * 3];
      sum += RelativeLuminance(p[0], p[1], p[2]);
    }
  return sum / (width * height);
}

struct Spot {
  int x, y;
};

// The darkest and the lightest place, below the rows of zumbras, for a zumbra with the cross-hair
// beside it; the two never overlap.
std::pair<Spot, Spot> DarkestAndLightest(const RgbImage& field) {
  constexpr int kWidth = 150, kHeight = 70, kTop = 180, kBottom = 410, kStep = 10;
  Spot dark{}, light{};
  double darkest = 2, lightest = -1;
  for (int y = kTop; y + kHeight <= kBottom; y += kStep)
    for (int x = 0; x + kWidth <= field.width; x += kStep) {
      const double l = MeanLuminance(field, x, y, kWidth, kHeight);
      if (l < darkest) darkest = l, dark = {x, y};
    }
  for (int y = kTop; y + kHeight <= kBottom; y += kStep)
    for (int x = 0; x + kWidth <= field.width; x += kStep) {
      const bool apart = x >= dark.x + kWidth || x + kWidth <= dark.x || y >= dark.y + kHeight || y + kHeight <= dark.y;
      const double l = MeanLuminance(field, x, y, kWidth, kHeight);
      if (apart && l > lightest) lightest = l, light = {x, y};
    }
  return {dark, light};
}

double WorstContrast(const std::vector<OutlineTones>& outlines, const BackdropTones& tones) {
  double worst = 21;
  for (const OutlineTones& outline : outlines)
    for (double backdrop : {tones.darkest, tones.median, tones.lightest})
      worst = std::min(worst, OutlineContrast(outline, backdrop));
  return worst;
}

std::string Ratio(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f:1", ratio);
  return text;
}

int Run(const std::filesystem::path& sheet, const std::filesystem::path& dataDir) {
  const auto absoluteSheet = std::filesystem::absolute(sheet);
  std::filesystem::current_path(std::filesystem::absolute(dataDir).parent_path());
  const std::string data = std::filesystem::absolute(dataDir).filename().string() + "\\";

  const RgbImage crossHair = Read(data + "cursors\\mouse2.bmp");
  std::vector<RgbImage> zumbras;             // kind by kind, frame by frame
  std::vector<OutlineTones> zumbraOutlines;  // of the whole zumbras, the ones aimed at
  for (int kind = 1; kind <= kKinds; ++kind)
    for (int frame = 1; frame <= kFrames; ++frame) {
      zumbras.push_back(Read(data + "zu\\zumbra" + std::to_string(kind) + std::to_string(frame) + ".bmp"));
      if (frame == 1) zumbraOutlines.push_back(MeasureOutline(zumbras.back()));
    }
  const std::vector<OutlineTones> crossHairOutline{MeasureOutline(crossHair)};
  const RgbImage& violet = zumbras[size_t{2} * kFrames];
  const RgbImage& green = zumbras[0];
  auto aimAt = [&](RgbImage& field, int left, int top) {
    Draw(field, crossHair, left + 32 - crossHair.width / 2, top + 34 - crossHair.height / 2);
  };

  std::string body;
  for (int level = 1; level <= kLevels; ++level) {
    RgbImage field = Read(data + "levels\\bk" + std::to_string(level) + ".jpg");
    const BackdropTones tones = MeasureBackdropTones(field, 0, kFieldHeight);
    field.height = kFieldHeight;
    field.rgb.resize(static_cast<size_t>(kFieldWidth) * kFieldHeight * 3);
    const auto [dark, light] = DarkestAndLightest(field);

    for (size_t i = 0; i < zumbras.size(); ++i)
      Draw(field, zumbras[i], 16 + 72 * static_cast<int>(i % 6), 16 + 80 * static_cast<int>(i / 6));
    Draw(field, crossHair, 500, 30);
    Draw(field, violet, 590, 20);
    aimAt(field, 590, 20);
    Draw(field, green, 680, 90);
    aimAt(field, 680 + 14, 90 + 10);
    Draw(field, violet, dark.x, dark.y);
    Draw(field, crossHair, dark.x + 90, dark.y + 11);
    Draw(field, green, light.x, light.y);
    Draw(field, crossHair, light.x + 90, light.y + 11);

    const int column = (level - 1) % kColumns, row = (level - 1) / kColumns;
    const int x = kMargin + column * (kFieldWidth + kMargin);
    const int y = kMargin + row * (kFieldHeight + kLabelHeight + kMargin);
    body += "<image x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(kFieldWidth) +
            "' height='" + std::to_string(kFieldHeight) + "' href='" + InlinePng(field) + "'/>\n";
    body += "<text x='" + std::to_string(x) + "' y='" + std::to_string(y + kFieldHeight + 18) + "'>Level " +
            std::to_string(level) + ": outline contrast at least " + Ratio(WorstContrast(zumbraOutlines, tones)) +
            " for the zumbras, " + Ratio(WorstContrast(crossHairOutline, tones)) +
            " for the cross-hair, on dark, middle and light parts</text>\n";
  }
  const int width = kMargin + kColumns * (kFieldWidth + kMargin);
  const int height = kMargin + (kLevels + kColumns - 1) / kColumns * (kFieldHeight + kLabelHeight + kMargin);

  return WriteSheet(absoluteSheet, width, height, 14, "", body) ? 0 : 1;
}

}  // namespace
}  // namespace zumbra::assetgen

int main(int argc, char** argv) {
  return zumbra::assetgen::SheetToolMain(argc, argv, "zumbra-contrast-sheet", zumbra::assetgen::Run);
}
