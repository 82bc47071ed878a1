#pragma once
// The free faces the game brings along in data/fonts, of the same widths as the faces its layout
// names, for a system that has none of those (Windows without them, Wine, the browser).
#include <string>

namespace zumbra {

// The bundled file standing in for `name` ("Times New Roman", "Arial", "MS Sans Serif"), when the
// data folder has it; else empty.
std::string BundledFontFile(const std::string& name, bool bold);

}  // namespace zumbra
