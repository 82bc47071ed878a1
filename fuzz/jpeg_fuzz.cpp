// Any bytes at all, read as a JPEG picture: refusing them is fine, anything else the sanitizers
// or the fuzzer notice (a crash, a leak, an unexpected exception, a hang) is a fault.
#include <cstddef>
#include <cstdint>

#include "pictures/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    zumbra::DecodedPicture picture = zumbra::DecodeJpeg({data, size}, "fuzz.jpg");
    if (picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3) __builtin_trap();
  } catch (const zumbra::EInvalidGraphic&) {
  }
  return 0;
}
