/*
 * Leaves both calls without any effect on the desktop.
 */
#include "platform/sdl/page_keyboard.h"

namespace zumbra {

void ShowBoxToPage(const SDL_Rect&, const std::string&, int) {}
void HideBoxFromPage() {}

}  // namespace zumbra
