#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zumbra::assetgen {

// C++ source defining zumbra::EmbeddedSound (src/audio/embedded_sounds.h) over the given
// key/WAVE-file pairs.
std::string EmbeddedSoundsSource(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& sounds);

}  // namespace zumbra::assetgen
