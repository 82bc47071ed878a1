#include "platform/font_files.h"

#include "platform/bundled_fonts.h"

namespace zumbra {

// A page has no fonts of the system to draw with: the game's own, from its data.
std::string FindFontFile(const std::string& name, bool bold) { return BundledFontFile(name, bold); }

}  // namespace zumbra
