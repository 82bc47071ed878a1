/*
 * Answers that on the desktop windows do not share one canvas.
 */
#include "platform/sdl/one_canvas.h"

namespace zumbra {

bool WindowsShareOneCanvas() { return false; }

}  // namespace zumbra
