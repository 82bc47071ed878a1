#include "platform/sdl/page_keyboard.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "platform/utf8.h"

namespace zumbra {
namespace {

// The page's hook (dist/web/touch.js) hears of the box; a page without it is left alone.
// (The body is JavaScript, which clang-format would mangle.)
// clang-format off
EM_JS(void, TellPage, (int x, int y, int width, int height, const char* text, int maxLength), {
  if (!Module.zumbraTextBox) return;
  Module.zumbraTextBox(width > 0 ? { x, y, width, height, text: UTF8ToString(text), maxLength } : null);
});
// clang-format on

// The SDL window the keyboard's events go to (0: none).
uint32_t FocusedWindow() { return SDL_GetKeyboardFocus() ? SDL_GetWindowID(SDL_GetKeyboardFocus()) : 0; }

// Both halves of a key's stroke, as SDL's own handlers would queue them for the window with the focus.
void PushKeyStroke(SDL_Keycode key) {
  SDL_Event event{};
  event.key.windowID = FocusedWindow();
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

}  // namespace

void ShowBoxToPage(const SDL_Rect& place, const std::string& text, int maxLength) {
  TellPage(place.x, place.y, std::max(place.w, 1), std::max(place.h, 1), text.c_str(), maxLength);
}

void HideBoxFromPage() { TellPage(0, 0, 0, 0, "", 0); }

}  // namespace zumbra

// What the page's own controls give the game, called by the page: the corner button its Escape,
// the text input over the box its letters, Backspace and Enter. Only those keys, and only letters
// a keyboard can type, are taken.
extern "C" {

EMSCRIPTEN_KEEPALIVE void zumbra_press_key(int key) {
  if (key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_BACKSPACE) zumbra::PushKeyStroke(key);
}

EMSCRIPTEN_KEEPALIVE void zumbra_type_letter(int letter) {
  const auto ch = static_cast<char32_t>(letter);
  if (!zumbra::IsTypedCharacter(ch)) return;  // a negative number comes as one beyond Unicode
  std::string typed;
  zumbra::AppendUtf8(typed, ch);
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = zumbra::FocusedWindow();
  std::memcpy(event.text.text, typed.data(), typed.size());
  SDL_PushEvent(&event);
}

}  // extern "C"
