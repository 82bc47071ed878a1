#include "platform/sdl/sdl_end_requests.h"

#include <SDL.h>
#include <windows.h>

namespace zumbra {
namespace {

constexpr wchar_t kClassName[] = L"Zumbra3SessionEnd";

// Windows asks every top-level window of the session whether it may end. The game's answer: it
// quits as it would from the menu, and holds the end back until it has (which takes a moment);
// the session then goes on ending by itself.
LRESULT CALLBACK SessionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ShutdownBlockReasonCreate(window, L"Zumbra 3! заканчивает игру");
    return FALSE;
  }
  if (message == WM_ENDSESSION) return 0;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// A window of our own that is never shown: it hears the session's end on the game's thread, from
// the same message loop as the game's windows, whatever window is open.
struct SdlEndRequests::Watch {
  HWND window = nullptr;
};

SdlEndRequests::SdlEndRequests() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = SessionWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, kClassName, L"Zumbra 3!", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
  if (!window) return;
  watch_ = std::make_unique<Watch>();
  watch_->window = window;
}

SdlEndRequests::~SdlEndRequests() {
  if (!watch_) return;
  ShutdownBlockReasonDestroy(watch_->window);
  DestroyWindow(watch_->window);
  UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
}

}  // namespace zumbra
