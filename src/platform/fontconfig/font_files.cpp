#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

namespace zumbra {
namespace {

// Debian ships none of the faces the game asks for: each name gets a free family, found through
// fontconfig; all three cover Cyrillic. Other names go to fontconfig as they are.
struct StandIn {
  const char* asked;
  const char* family;
};
constexpr StandIn kStandIns[] = {
    // Metric-compatible: every glyph has the advance of the font it replaces (fonts-liberation).
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    // The small windows' narrow bitmap sans, asked for 13 pixels high: its 10-point face, 16 pixels
    // from top to bottom. DejaVu Sans Condensed has that line height and comes out as wide or a
    // few pixels narrower (fonts-dejavu-extra); plain DejaVu Sans, what fontconfig would pick, is
    // a tenth wider, and "Ваш результат:" would run into the score beside it.
    {"MS Sans Serif", "DejaVu Sans Condensed"},
};

std::string StandInFamily(const std::string& asked) {
  for (const StandIn& s : kStandIns)
    if (asked == s.asked) return s.family;
  return asked;
}

}  // namespace

std::string FindFontFile(const std::string& name, bool bold) {
  const std::string family = StandInFamily(name);
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace zumbra
