#pragma once
// Where the font file for a name the game asks for is ("Times New Roman", "Arial", "MS Sans
// Serif"). The game's windows were laid out with those faces; where the system lacks one, a free
// family whose texts come out as wide, or nearly, stands in, so every text still ends where the
// layout expects it to. Each system finds its files its own way (posix/, windows/).
#include <string>

namespace zumbra {

// The file of the face that best serves `name`, or empty when there is none.
std::string FindFontFile(const std::string& name, bool bold);

}  // namespace zumbra
