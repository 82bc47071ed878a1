// The zumbras and the cross-hair stand out on every level. Each outline has two tones: a light
// edge next to the colour key, which stands out where the sky is dark, and a dark line inside it,
// which stands out where the sky is light; on every part of every sky one of them must. Measured on the built pictures
// against the light of each backdrop where the zumbras fly (the field above the panel), as contrast ratios of relative
// luminance; 3:1 is the least that reads as a clear edge.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "built_data.h"
#include "case_name.h"
#include "contrast.h"

namespace zumbra::assetgen {
namespace {

constexpr double kLeastContrast = 3.0;
constexpr int kFieldHeight = 480;  // the panel covers the rows below

RgbImage Built(const std::string& gamePath) {
  DecodedPicture picture = ReadBuiltPicture(gamePath);
  return {picture.width, picture.height, std::move(picture.rgb)};
}

struct Outlined {
  std::string path;
  OutlineTones outline;
};

// What the player aims with and at: the cross-hair and every zumbra kind as it flies, whole. (The
// break-up frames come after the hit, for a few moves.)
const std::vector<Outlined>& Sprites() {
  static const std::vector<Outlined> sprites = [] {
    std::vector<std::string> paths{"data\\cursors\\mouse2.bmp"};
    for (int kind = 1; kind <= 3; ++kind) paths.push_back("data\\zu\\zumbra" + std::to_string(kind) + "1.bmp");
    std::vector<Outlined> measured;
    measured.reserve(paths.size());
    for (const std::string& path : paths) measured.push_back({path, MeasureOutline(Built(path))});
    return measured;
  }();
  return sprites;
}

struct LevelCase {
  int level;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "Level" << c.level; }

class ContrastOnLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ContrastOnLevel, EveryOutlineStandsOutOnDarkMiddleAndLightParts) {
  const int level = GetParam().level;
  const BackdropTones tones =
      MeasureBackdropTones(Built("data\\levels\\bk" + std::to_string(level) + ".jpg"), 0, kFieldHeight);
  const struct {
    const char* where;
    double luminance;
  } kParts[] = {{"darkest", tones.darkest}, {"middle", tones.median}, {"lightest", tones.lightest}};
  for (const auto& [path, outline] : Sprites())
    for (const auto& part : kParts)
      EXPECT_GE(OutlineContrast(outline, part.luminance), kLeastContrast)
          << path << " on the " << part.where << " part of the sky (luminance " << part.luminance
          << "): neither its edge (" << outline.edge << ") nor its inner line (" << outline.inner << ") stands out";
}

INSTANTIATE_TEST_SUITE_P(TenLevels, ContrastOnLevel,
                         ::testing::Values(LevelCase{1}, LevelCase{2}, LevelCase{3}, LevelCase{4}, LevelCase{5},
                                           LevelCase{6}, LevelCase{7}, LevelCase{8}, LevelCase{9}, LevelCase{10}),
                         test::NamedAsPrinted());

}  // namespace
}  // namespace zumbra::assetgen
