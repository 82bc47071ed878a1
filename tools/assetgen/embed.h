#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "image.h"

namespace zumbra::assetgen {

// C++ source defining zumbra::EmbeddedSound (src/audio/embedded_sounds.h) over the given
// key/WAVE-file pairs.
std::string EmbeddedSoundsSource(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& sounds);

// C++ source defining zumbra::WindowIcon (src/shell/window_icon.h) over the picture.
std::string WindowIconSource(const RgbaImage& icon);

}  // namespace zumbra::assetgen
