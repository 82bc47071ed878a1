#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/file_path.h"
#include "platform/sdl/page_keyboard.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_end_requests.h"
#include "platform/sdl/sdl_haptic.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_wait.h"
#include "platform/sdl/sdl_window.h"
#include "platform/utf8.h"

namespace zumbra {
namespace {

constexpr int kDefaultRefreshHz = 60;  // where the display does not say

// With ZUMBRA_START_TIMES set, the moments of the start go to standard error as seconds since
// 1970, for scripts/start-up to set against the moment it started the game.
bool startTimes = false;
void StartTime(const std::string& what) {
  if (!startTimes) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  std::fprintf(stderr, "zumbra3: start: %lld.%06lld %s\n", static_cast<long long>(us / 1000000),
               static_cast<long long>(us % 1000000), what.c_str());
}

}  // namespace

std::filesystem::path ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder = PathFromUtf8(base);
  SDL_free(base);
  return folder;
}

SdlBackend::SdlBackend() {
  startTimes = SDL_getenv("ZUMBRA_START_TIMES") != nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A window's own pixels, where we write them, go straight to the window system, not through
  // a renderer of SDL's.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // In a page only the game's own wait hands the page back to the browser (the build lets only the
  // game's code be on the stack then); SDL's delays do not.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("Cannot start the display: ") + SDL_GetError());
  // Without a desktop SDL falls back to drivers that draw nowhere; the game would then run on
  // unseen. Those drivers only when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw std::runtime_error("Cannot start the display: no desktop to open a window on (is DISPLAY set?)");
  }
  // The display's refresh period, rounded down, so that the frame timer is ready a little before
  // each vertical blank rather than a little after.
  SDL_DisplayMode mode{};
  const int hz =
      SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRefreshHz;
  frameIntervalMs_ = 1000 / hz;
  StartTime("display");
  endRequests_ = std::make_unique<SdlEndRequests>();
  audio_ = std::make_unique<SdlAudio>();
  StartTime("sound");
  haptic_ = std::make_unique<SdlHaptic>();
  SDL_StartTextInput();
  StartTime("input");
}

SdlBackend::~SdlBackend() {
  endRequests_.reset();
  haptic_.reset();
  audio_.reset();
  windows_.clear();
  if (icon_) SDL_FreeSurface(icon_);
  SDL_Quit();
}

// The system's tick count: milliseconds since the machine started, wrapping after 49.7 days (every
// reader takes differences of it). Each start of the game reads a time of its own, and the random
// generator seeded from it plays a game of its own; a count from the program's start read the same
// few milliseconds every time.
uint32_t SdlBackend::Milliseconds() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

int SdlBackend::FrameIntervalMs() { return frameIntervalMs_; }

SdlWindow* SdlBackend::Find(NativeWindow window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

NativeWindow SdlBackend::IdOfSdl(uint32_t sdlWindowId) const {
  for (auto& [id, w] : windows_)
    if (w->SdlId() == sdlWindowId) return id;
  return 0;
}

NativeWindow SdlBackend::OpenWindow(const WindowConfig& config) {
  auto window = std::make_unique<SdlWindow>(config);
  NativeWindow id = nextWindow_++;
  if (icon_) window->SetIcon(icon_);
  windows_[id] = std::move(window);
  UpdateCursor();
  StartTime("window open: " + config.caption);
  return id;
}

void SdlBackend::SetWindowIcon(int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return;
  if (icon_) SDL_FreeSurface(icon_);
  // SDL only reads the pixels, though its signature does not say so.
  icon_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                             SDL_PIXELFORMAT_RGBA32);
  if (!icon_) return;  // a window without an icon is no reason to stop
  for (auto& [id, w] : windows_) w->SetIcon(icon_);
}

void SdlBackend::ConfigureWindow(NativeWindow id, const WindowConfig& config) {
  SdlWindow* w = Find(id);
  if (!w) return;
  w->Configure(config);
  UpdateCursor();
}

void SdlBackend::CloseWindow(NativeWindow id) {
  windows_.erase(id);
  UpdateCursor();
}

void SdlBackend::UpdateCursor() {
  bool hide = false;
  for (auto& [id, w] : windows_) hide = hide || (w->Config().visible && w->Config().hideCursor);
  SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

void SdlBackend::Present(NativeWindow id, const Surface16& frame) {
  SdlWindow* w = Find(id);
  if (!w) return;
  // On one canvas the window coming into view takes it: the others give up their SDL windows
  // first, since SDL's handlers of the page's input are the canvas's, not a window's.
  if (!w->Created()) {
    if (!w->Config().visible) return;
    for (auto& [other, window] : windows_)
      if (window.get() != w) window->Release();
    w->Create();
    UpdateCursor();
  }
  w->Present(frame);
  if (startTimes && w->Config().visible && firstFrames_.insert(id).second)
    StartTime("first frame: " + w->Config().caption);
}

void SdlBackend::ShowTextBox(const TextBox& box) {
  const SdlWindow* w = box.window ? Find(box.window) : nullptr;
  if (!w) return HideBoxFromPage();
  ShowBoxToPage(w->FrameToOutput({box.x, box.y, box.width, box.height}), box.text, box.maxLength);
}

void SdlBackend::Translate(const SDL_Event& sdl) {
  switch (sdl.type) {
    case SDL_QUIT: {
      Event e;
      e.kind = EventKind::Quit;
      pending_.push_back(e);
      break;
    }
    case SDL_WINDOWEVENT: TranslateWindowEvent(sdl.window); break;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: TranslateKey(sdl); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN: TranslateMouse(sdl); break;
    default:
      if (sdl.type == SdlAudio::MusicEndEvent() && sdl.type != 0) {
        Event e;
        e.kind = EventKind::MusicEnd;
        pending_.push_back(e);
      }
      break;
  }
}

void SdlBackend::TranslateWindowEvent(const SDL_WindowEvent& sdl) {
  Event e;
  e.window = IdOfSdl(sdl.windowID);
  switch (sdl.event) {
    case SDL_WINDOWEVENT_CLOSE: e.kind = EventKind::Close; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: e.kind = EventKind::Activate; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Focus passing between two windows of ours is no deactivation of the program.
      if (SDL_GetKeyboardFocus() && IdOfSdl(SDL_GetWindowID(SDL_GetKeyboardFocus()))) return;
      e.kind = EventKind::Deactivate;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (SdlWindow* w = Find(e.window)) w->Lost();
      e.kind = EventKind::Expose;
      break;
    default: return;
  }
  pending_.push_back(e);
}

void SdlBackend::TranslateKey(const SDL_Event& sdl) {
  Event e;
  if (sdl.type == SDL_TEXTINPUT) {
    e.kind = EventKind::KeyPress;
    for (char32_t c : DecodeUtf8(sdl.text.text)) {
      e.ch = c;
      pending_.push_back(e);
    }
    return;
  }
  e.kind = EventKind::KeyDown;
  e.key = VirtualKeyOf(sdl.key.keysym.sym);
  e.shift = ShiftOf(sdl.key.keysym.mod);
  if (e.key == 0) return;
  pending_.push_back(e);
  // These keys type a character of their own, as the window system gives it.
  if ((e.shift & ssAlt) == 0 && (e.key == VK_RETURN || e.key == VK_ESCAPE || e.key == VK_BACK || e.key == VK_TAB)) {
    Event press;
    press.kind = EventKind::KeyPress;
    // Ctrl+Backspace types #127 as it does on the window system the game was written for; an
    // edit box takes a word for the key and types nothing for the character.
    press.ch = e.key == VK_BACK && (e.shift & ssCtrl) != 0 ? char32_t{127} : char32_t{e.key};
    pending_.push_back(press);
  }
}

void SdlBackend::TranslateMouse(const SDL_Event& sdl) {
  const bool motion = sdl.type == SDL_MOUSEMOTION;
  Event e;
  e.window = IdOfSdl(motion ? sdl.motion.windowID : sdl.button.windowID);
  SdlWindow* w = Find(e.window);
  if (!w) return;
  w->MapMouse(motion ? sdl.motion.x : sdl.button.x, motion ? sdl.motion.y : sdl.button.y, e.x, e.y);
  const uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
  e.shift = ShiftOf(SDL_GetModState());
  if (buttons & SDL_BUTTON_LMASK) e.shift |= ssLeft;
  if (buttons & SDL_BUTTON_RMASK) e.shift |= ssRight;
  if (buttons & SDL_BUTTON_MMASK) e.shift |= ssMiddle;
  if (motion) {
    e.kind = EventKind::MouseMove;
  } else {
    e.kind = EventKind::MouseDown;
    e.button = sdl.button.button == SDL_BUTTON_RIGHT    ? TMouseButton::mbRight
               : sdl.button.button == SDL_BUTTON_MIDDLE ? TMouseButton::mbMiddle
                                                        : TMouseButton::mbLeft;
  }
  pending_.push_back(e);
}

bool SdlBackend::PollEvent(Event& event) {
  audio_->TakeComingMusic();
  SDL_Event sdl;
  while (pending_.empty() && SDL_PollEvent(&sdl)) Translate(sdl);
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlBackend::WaitEvent(int timeoutMs) {
  if (!pending_.empty()) return;
  WaitForSdlEvent(timeoutMs);
}

void SdlBackend::KeepResponding() { SDL_PumpEvents(); }

bool SdlBackend::TakeQuitRequest() {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->kind == EventKind::Quit) {
      pending_.erase(it);
      return true;
    }
  }
  // SIGTERM only notes the request; the pump turns it into SDL's quit event, and the window
  // system's events it brings in meanwhile wait in SDL's queue in their order.
  SDL_PumpEvents();
  SDL_Event quit;
  return SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

int SdlBackend::LoadSound(std::span<const uint8_t> wave) { return audio_->LoadSound(wave); }
void SdlBackend::PlaySound(int sound) { audio_->PlaySound(sound); }
void SdlBackend::OpenMusic(const std::filesystem::path& file) { audio_->OpenMusic(file); }
void SdlBackend::PlayMusic() { audio_->PlayMusic(); }
void SdlBackend::StopMusic() { audio_->StopMusic(); }
void SdlBackend::CloseMusic() { audio_->CloseMusic(); }
bool SdlBackend::StartHaptic(const HapticEffect& effect) { return haptic_->Start(effect); }

}  // namespace zumbra
