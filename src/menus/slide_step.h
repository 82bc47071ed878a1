#pragma once
// The menu items, the back button and the quit question's buttons all answer the pointer the same
// way: one pixel a tick toward their full slide (or lift) while it is on them, one pixel a tick back
// toward rest otherwise.
#include <cstdint>

namespace zumbra {

inline void SlideStep(int32_t& slide, bool pointerOn, int32_t full) {
  if (pointerOn) {
    if (slide < full) ++slide;
  } else if (slide > 0) {
    --slide;
  }
}

}  // namespace zumbra
