#pragma once
// Whether the game's windows share one drawing surface. On a desktop each window is the window
// system's own (desktop/). A page has one canvas, and SDL listens to the page's input once for
// each window it makes there: only the window in view may have an SDL window (web/).
namespace zumbra {

bool WindowsShareOneCanvas();

}  // namespace zumbra
