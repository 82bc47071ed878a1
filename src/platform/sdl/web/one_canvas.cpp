/*
 * Makes the window code treat its windows as sharing one canvas.
 */
#include "platform/sdl/one_canvas.h"

namespace zumbra {

bool WindowsShareOneCanvas() { return true; }

}  // namespace zumbra
