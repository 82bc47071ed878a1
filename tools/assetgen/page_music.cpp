// The game's tune composed in the browser: run in a worker of the page, it posts the WAVE file to
// the page as one ArrayBuffer, which the page hands to the game as data/Music/Zumbra3.wav.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "synth.h"

namespace {

EM_JS(void, PostToPage, (const uint8_t* bytes, size_t size), {
  const wave = HEAPU8.slice(bytes, bytes + size);
  postMessage(wave.buffer, [wave.buffer]);
});

}  // namespace

int main() {
  using namespace zumbra::assetgen;
  const std::vector<uint8_t> wave = MakeWave(1, kMusicRate, 16, ToSigned16(SynthesizeMusic()));
  PostToPage(wave.data(), wave.size());
  return 0;
}
