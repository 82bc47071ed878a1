#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/mixer_volumes.h"
#include "platform/utf8.h"

namespace zumbra {
namespace {

static_assert(kMixerVolumeSteps == MIX_MAX_VOLUME);

constexpr int kDefaultRefreshHz = 60;  // where the display does not say
// The event the mixer's callback posts. The callback takes no argument, so the event type must be
// reachable without one: the one global of the backend.
uint32_t gMusicEndEventType = 0;

void OnMusicFinished() {
  // May run on the audio thread: only leave word for the message loop.
  if (gMusicEndEventType != 0) {
    SDL_Event event{};
    event.type = gMusicEndEventType;
    SDL_PushEvent(&event);
  }
}

Word VirtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Word>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Word>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Word>(VK_F1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    default: return 0;
  }
}

TShiftState ShiftOf(uint16_t mod) {
  TShiftState s = 0;
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_ALT) s |= ssAlt;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  return s;
}


}  // namespace

struct SdlBackend::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  WindowConfig config;
  SDL_Rect shown{0, 0, 0, 0};     // where the frame lands in the window, letterboxed
  SDL_Rect confined{0, 0, 0, 0};  // where the pointer is held, in window points (none: 0 x 0)
  bool presentFailed = false;     // the last present failed, and said so
  // The frame on screen. The same frame again is not drawn again (a still menu costs nothing),
  // unless the window system lost what the window showed.
  Surface16 onScreen;
  bool onScreenLost = true;
  ~Window() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

struct SdlBackend::Haptic {
  SDL_Haptic* device = nullptr;
  uint16_t wave = 0;       // the periodic wave the device plays, 0 for none
  int effect = -1;         // the effect made on the device
  HapticEffect settings;   // what the effect was made with
  bool rumble = false;
  ~Haptic() {
    if (device) SDL_HapticClose(device);
  }
};

SdlBackend::SdlBackend() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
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
  const int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                  : kDefaultRefreshHz;
  frameIntervalMs_ = 1000 / hz;
  gMusicEndEventType = SDL_RegisterEvents(1);
  // No sound device is no reason not to play: the effects stay silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    audio_ = true;
    Mix_AllocateChannels(16);
    Mix_VolumeMusic(kMusicVolume);
    Mix_HookMusicFinished(OnMusicFinished);
  }
  SDL_StartTextInput();
}

SdlBackend::~SdlBackend() {
  haptic_.reset();
  if (audio_) {
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : sounds_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
  }
  windows_.clear();
  gMusicEndEventType = 0;
  SDL_Quit();
}

uint32_t SdlBackend::Milliseconds() { return SDL_GetTicks(); }

SdlBackend::Window* SdlBackend::Find(NativeWindow window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

NativeWindow SdlBackend::IdOfSdl(uint32_t sdlWindowId) const {
  for (auto& [id, w] : windows_)
    if (SDL_GetWindowID(w->window) == sdlWindowId) return id;
  return 0;
}

NativeWindow SdlBackend::OpenWindow(const WindowConfig& config) {
  uint32_t flags = SDL_WINDOW_HIDDEN;
  if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!config.bordered) flags |= SDL_WINDOW_BORDERLESS;
  const int x = config.centred ? SDL_WINDOWPOS_CENTERED : config.left;
  const int y = config.centred ? SDL_WINDOWPOS_CENTERED : config.top;
  auto w = std::make_unique<Window>();
  w->window = SDL_CreateWindow(config.caption.c_str(), x, y, config.clientWidth, config.clientHeight, flags);
  if (!w->window) throw std::runtime_error(SDL_GetError());
  w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer) throw std::runtime_error(SDL_GetError());
  w->config = config;
  if (config.visible) SDL_ShowWindow(w->window);
  NativeWindow id = nextWindow_++;
  windows_[id] = std::move(w);
  UpdateCursor();
  return id;
}

void SdlBackend::ConfigureWindow(NativeWindow id, const WindowConfig& config) {
  Window* w = Find(id);
  if (!w) return;
  WindowConfig& was = w->config;
  if (config.caption != was.caption) SDL_SetWindowTitle(w->window, config.caption.c_str());
  if (config.fullScreen != was.fullScreen) {
    if (SDL_SetWindowFullscreen(w->window, config.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      throw std::runtime_error(SDL_GetError());
  }
  if (!config.fullScreen) {
    if (config.bordered != was.bordered) SDL_SetWindowBordered(w->window, config.bordered ? SDL_TRUE : SDL_FALSE);
    const bool resized = config.clientWidth != was.clientWidth || config.clientHeight != was.clientHeight;
    if (resized || config.fullScreen != was.fullScreen)
      SDL_SetWindowSize(w->window, config.clientWidth, config.clientHeight);
    if (resized || config.fullScreen != was.fullScreen || config.centred != was.centred || config.left != was.left ||
        config.top != was.top) {
      SDL_SetWindowPosition(w->window, config.centred ? SDL_WINDOWPOS_CENTERED : config.left,
                            config.centred ? SDL_WINDOWPOS_CENTERED : config.top);
    }
  }
  if (config.visible != was.visible) {
    if (config.visible) {
      SDL_ShowWindow(w->window);
      SDL_RaiseWindow(w->window);
    } else {
      SDL_HideWindow(w->window);
    }
  }
  was = config;
  w->onScreenLost = true;
  UpdateCursor();
}

void SdlBackend::CloseWindow(NativeWindow id) {
  windows_.erase(id);
  UpdateCursor();
}

void SdlBackend::UpdateCursor() {
  bool hide = false;
  for (auto& [id, w] : windows_) hide = hide || (w->config.visible && w->config.hideCursor);
  SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

void SdlBackend::Present(NativeWindow id, const Surface16& frame) {
  Window* w = Find(id);
  if (!w || frame.Empty()) return;
  if (!w->onScreenLost && frame == w->onScreen) return;
  // A window that cannot show frames says so once, not sixty times a second.
  auto fail = [w](const char* what) {
    if (w->presentFailed) return;
    w->presentFailed = true;
    throw std::runtime_error(std::string("Cannot show the picture: ") + what + ": " + SDL_GetError());
  };
  if (!w->texture || w->textureWidth != frame.Width() || w->textureHeight != frame.Height()) {
    if (w->texture) SDL_DestroyTexture(w->texture);
    w->textureWidth = w->textureHeight = 0;
    w->texture = SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                   frame.Height());
    if (!w->texture) return fail("no texture");
    w->textureWidth = frame.Width();
    w->textureHeight = frame.Height();
  }
  if (SDL_UpdateTexture(w->texture, nullptr, frame.Data(), frame.Width() * 2) != 0) return fail("texture update");
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(w->renderer, &ow, &oh) != 0) return fail("renderer size");
  // Keep the frame's shape: scale it to fit and centre it, black bars beside or above it.
  const double scale = std::min(static_cast<double>(ow) / frame.Width(), static_cast<double>(oh) / frame.Height());
  const int dw = static_cast<int>(std::lround(frame.Width() * scale));
  const int dh = static_cast<int>(std::lround(frame.Height() * scale));
  w->shown = {(ow - dw) / 2, (oh - dh) / 2, dw, dh};
  SDL_SetRenderDrawColor(w->renderer, 0, 0, 0, 255);
  if (SDL_RenderClear(w->renderer) != 0 || SDL_RenderCopy(w->renderer, w->texture, nullptr, &w->shown) != 0)
    return fail("drawing");
  // Where the display has a vertical blank this waits for it; the frame timer paces the rest.
  SDL_RenderPresent(w->renderer);
  w->presentFailed = false;
  w->onScreen = frame;
  w->onScreenLost = false;
  ConfinePointer(*w);
}

void SdlBackend::ConfinePointer(Window& w) {
  // In full screen the bars beside the picture are ours, not the game's: the pointer stays on the
  // picture, as it would on a display of the picture's own size.
  SDL_Rect rect{0, 0, 0, 0};
  if (w.config.fullScreen && w.shown.w > 0 && w.shown.h > 0) {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(w.window, &winW, &winH);
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    if (outW > 0 && outH > 0) {
      const int left = static_cast<int>(std::ceil(static_cast<double>(w.shown.x) * winW / outW));
      const int top = static_cast<int>(std::ceil(static_cast<double>(w.shown.y) * winH / outH));
      const int right = static_cast<int>(static_cast<double>(w.shown.x + w.shown.w) * winW / outW);
      const int bottom = static_cast<int>(static_cast<double>(w.shown.y + w.shown.h) * winH / outH);
      rect = {left, top, right - left, bottom - top};
    }
  }
  if (SDL_RectEquals(&rect, &w.confined)) return;
  w.confined = rect;
  SDL_SetWindowMouseRect(w.window, rect.w > 0 ? &rect : nullptr);
}

void SdlBackend::MapMouse(Window& w, int wx, int wy, int& x, int& y) {
  // Window points to renderer pixels (they differ on high-density displays), then through the
  // letterbox to frame pixels. A point on the bars lands outside the frame and hits nothing.
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(w.window, &winW, &winH);
  SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
  double px = winW > 0 ? wx * static_cast<double>(outW) / winW : wx;
  double py = winH > 0 ? wy * static_cast<double>(outH) / winH : wy;
  if (w.shown.w <= 0 || w.shown.h <= 0 || w.textureWidth <= 0) {
    x = wx;
    y = wy;
    return;
  }
  x = static_cast<int>(std::floor((px - w.shown.x) * w.textureWidth / w.shown.w));
  y = static_cast<int>(std::floor((py - w.shown.y) * w.textureHeight / w.shown.h));
}

void SdlBackend::Translate(const SDL_Event& sdl) {
  Event e;
  switch (sdl.type) {
    case SDL_QUIT:
      e.kind = EventKind::Quit;
      pending_.push_back(e);
      break;
    case SDL_WINDOWEVENT:
      e.window = IdOfSdl(sdl.window.windowID);
      switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          e.kind = EventKind::Close;
          pending_.push_back(e);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          e.kind = EventKind::Activate;
          pending_.push_back(e);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Focus passing between two windows of ours is no deactivation of the program.
          if (!SDL_GetKeyboardFocus() || !IdOfSdl(SDL_GetWindowID(SDL_GetKeyboardFocus()))) {
            e.kind = EventKind::Deactivate;
            pending_.push_back(e);
          }
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (Window* w = Find(e.window)) w->onScreenLost = true;
          e.kind = EventKind::Expose;
          pending_.push_back(e);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      e.kind = EventKind::KeyDown;
      e.key = VirtualKeyOf(sdl.key.keysym.sym);
      e.shift = ShiftOf(sdl.key.keysym.mod);
      if (e.key == 0) break;
      pending_.push_back(e);
      // These keys type a character of their own, as the window system gives it.
      if ((e.shift & ssAlt) == 0 &&
          (e.key == VK_RETURN || e.key == VK_ESCAPE || e.key == VK_BACK || e.key == VK_TAB)) {
        Event press;
        press.kind = EventKind::KeyPress;
        press.ch = e.key;
        pending_.push_back(press);
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (char32_t c : DecodeUtf8(sdl.text.text)) {
        e.kind = EventKind::KeyPress;
        e.ch = c;
        pending_.push_back(e);
      }
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN: {
      const uint32_t sdlId = sdl.type == SDL_MOUSEMOTION ? sdl.motion.windowID : sdl.button.windowID;
      e.window = IdOfSdl(sdlId);
      Window* w = Find(e.window);
      if (!w) break;
      const int wx = sdl.type == SDL_MOUSEMOTION ? sdl.motion.x : sdl.button.x;
      const int wy = sdl.type == SDL_MOUSEMOTION ? sdl.motion.y : sdl.button.y;
      MapMouse(*w, wx, wy, e.x, e.y);
      const uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
      e.shift = ShiftOf(SDL_GetModState());
      if (buttons & SDL_BUTTON_LMASK) e.shift |= ssLeft;
      if (buttons & SDL_BUTTON_RMASK) e.shift |= ssRight;
      if (buttons & SDL_BUTTON_MMASK) e.shift |= ssMiddle;
      if (sdl.type == SDL_MOUSEMOTION) {
        e.kind = EventKind::MouseMove;
      } else {
        e.kind = EventKind::MouseDown;
        e.button = sdl.button.button == SDL_BUTTON_RIGHT    ? TMouseButton::mbRight
                   : sdl.button.button == SDL_BUTTON_MIDDLE ? TMouseButton::mbMiddle
                                                            : TMouseButton::mbLeft;
      }
      pending_.push_back(e);
      break;
    }
    default:
      if (sdl.type == gMusicEndEventType && gMusicEndEventType != 0) {
        e.kind = EventKind::MusicEnd;
        pending_.push_back(e);
      }
      break;
  }
}

bool SdlBackend::PollEvent(Event& event) {
  SDL_Event sdl;
  while (pending_.empty() && SDL_PollEvent(&sdl)) Translate(sdl);
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlBackend::WaitEvent(int timeoutMs) {
  if (!pending_.empty()) return;
  if (timeoutMs < 0)
    SDL_WaitEvent(nullptr);
  else
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

int SdlBackend::FrameIntervalMs() { return frameIntervalMs_; }

int SdlBackend::LoadSound(std::span<const uint8_t> wave) {
  if (!audio_ || wave.empty()) return -1;
  SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return -1;
  // On the sound itself, not its channel: voices added for a burst start at full volume.
  Mix_VolumeChunk(chunk, kEffectsVolume);
  sounds_.push_back(chunk);
  return static_cast<int>(sounds_.size()) - 1;
}

void SdlBackend::PlaySound(int sound) {
  if (!audio_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  if (Mix_PlayChannel(-1, sounds_[sound], 0) == -1) {
    // Every voice is sounding: add voices rather than cut a sound off.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) + 8);
    Mix_PlayChannel(-1, sounds_[sound], 0);
  }
}

void SdlBackend::OpenMusic(const std::filesystem::path& file) {
  CloseMusic();
  if (!audio_) return;  // without a sound device the music stays silent
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) throw std::runtime_error(Mix_GetError());
}

void SdlBackend::PlayMusic() {
  if (!music_) return;
  if (Mix_PlayingMusic() && Mix_PausedMusic()) {
    Mix_ResumeMusic();
  } else if (!Mix_PlayingMusic()) {
    Mix_PlayMusic(music_, 1);
  }
}

void SdlBackend::StopMusic() {
  if (music_ && Mix_PlayingMusic() && !Mix_PausedMusic()) Mix_PauseMusic();
}

void SdlBackend::CloseMusic() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

bool SdlBackend::StartHaptic(const HapticEffect& effect) {
  if (!haptic_) {
    haptic_ = std::make_unique<Haptic>();
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
      haptic_->device = SDL_HapticOpen(0);
    if (haptic_->device) {
      const unsigned supported = SDL_HapticQuery(haptic_->device);
      for (uint16_t wave : {SDL_HAPTIC_SINE, SDL_HAPTIC_TRIANGLE, SDL_HAPTIC_SAWTOOTHUP, SDL_HAPTIC_SAWTOOTHDOWN})
        if (supported & wave) {
          haptic_->wave = wave;
          break;
        }
      if (haptic_->wave == 0) haptic_->rumble = SDL_HapticRumbleInit(haptic_->device) == 0;
    }
  }
  if (!haptic_->device) return false;
  if (haptic_->wave != 0) {
    // The device holds one effect; a jolt with other settings changes it rather than replaying
    // the first one's.
    if (haptic_->effect < 0 || !(effect == haptic_->settings)) {
      SDL_HapticEffect e{};
      e.type = haptic_->wave;
      e.periodic.direction.type = SDL_HAPTIC_CARTESIAN;
      e.periodic.direction.dir[0] = effect.directionX;
      e.periodic.direction.dir[1] = effect.directionY;
      e.periodic.period = static_cast<uint16_t>(std::clamp(effect.periodMs, 0, 65535));
      e.periodic.magnitude = static_cast<int16_t>(std::clamp(effect.magnitude * 32767L / 10000, 0L, 32767L));
      e.periodic.length = static_cast<uint32_t>(std::max(effect.lengthMs, 0));
      haptic_->effect = haptic_->effect < 0 ? SDL_HapticNewEffect(haptic_->device, &e)
                        : SDL_HapticUpdateEffect(haptic_->device, haptic_->effect, &e) == 0 ? haptic_->effect
                                                                                          : -1;
      haptic_->settings = effect;
    }
    return haptic_->effect >= 0 && SDL_HapticRunEffect(haptic_->device, haptic_->effect, 1) == 0;
  }
  if (haptic_->rumble)
    return SDL_HapticRumblePlay(haptic_->device, std::clamp(effect.magnitude / 10000.0f, 0.0f, 1.0f),
                                static_cast<uint32_t>(std::max(effect.lengthMs, 0))) == 0;
  return false;
}

}  // namespace zumbra
