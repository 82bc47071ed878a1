#pragma once
// Both file formats the tool writes, Windows bitmaps and RIFF WAVE, store numbers low byte first.
#include <cstdint>
#include <vector>

namespace zumbra::assetgen {

inline void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

}  // namespace zumbra::assetgen
