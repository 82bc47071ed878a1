#pragma once
// Text onto the display's pixels: a coverage mask blended in one colour, as the canvas writes it
// and the kept texts copy it back.
#include "platform/surface16.h"
#include "toolkit/font_cache.h"

namespace zumbra {

// Blends `colour` over the surface through a coverage mask placed at x, y, clipped to the surface.
void BlendMask(Surface16& surface, int x, int y, const TextMask& mask, TColor colour);

}  // namespace zumbra
