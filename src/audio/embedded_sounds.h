#pragma once
// The two sound effects travel inside the program, so the game always has its hit and its miss.
// The bytes are synthesised at build time (tools/assetgen) and compiled in as zumbra_sounds.
#include <span>
#include <string_view>

namespace zumbra {

// The complete RIFF WAVE bytes of an effect carried inside the program: "snd" (hit) or "snd2" (miss).
// An unknown key gives an empty span.
std::span<const unsigned char> EmbeddedSound(std::string_view key);

}  // namespace zumbra
