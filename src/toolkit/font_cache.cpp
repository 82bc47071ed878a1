#include "toolkit/font_cache.h"

#include <SDL_ttf.h>

#include "platform/font_files.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace zumbra {
namespace {

constexpr size_t kMaxCachedStrings = 512;
const TextMask kNoText;

}  // namespace

struct FontCache::OpenFont {
  TTF_Font* font = nullptr;
  ~OpenFont() {
    if (font) TTF_CloseFont(font);
  }
};

FontCache::FontCache() {
  ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttfReady_) LogLine(std::string("no text can be drawn: ") + TTF_GetError());
}

FontCache::~FontCache() {
  fonts_.clear();
  // SDL_ttf counts its users, so every cache gives back the one it took.
  if (ttfReady_) TTF_Quit();
}

FontCache::OpenFont* FontCache::Find(const FontKey& key) {
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  auto open = std::make_unique<OpenFont>();
  if (ttfReady_ && key.pixelHeight > 0) {
    std::string file = FindFontFile(key.name, key.bold);
    if (file.empty()) LogLine("no font found for \"" + key.name + "\": its texts stay blank");
    if (!file.empty()) {
      // SDL_ttf's size is the em height in pixels (72 dpi points), as the window system's font height.
      open->font = TTF_OpenFont(file.c_str(), key.pixelHeight);
      if (!open->font) LogLine("cannot open the font " + file + ": " + TTF_GetError() + "; its texts stay blank");
      // Where the family has no bold face, fontconfig hands us the regular one: embolden it.
      if (open->font && key.bold) {
        const char* style = TTF_FontFaceStyleName(open->font);
        if (!style || std::string(style).find("Bold") == std::string::npos)
          TTF_SetFontStyle(open->font, TTF_STYLE_BOLD);
      }
    }
  }
  return fonts_.emplace(key, std::move(open)).first->second.get();
}

const TextMask& FontCache::Render(const FontKey& key, const std::string& utf8) {
  if (utf8.empty()) return kNoText;
  MaskKey mk = key.name + '\x1f' + std::to_string(key.pixelHeight) + (key.bold ? "b" : "r") + '\x1f' + utf8;
  if (auto it = masks_.find(mk); it != masks_.end()) {
    order_.splice(order_.begin(), order_, it->second.position);
    return it->second.mask;
  }
  TextMask mask;
  if (OpenFont* open = Find(key); open && open->font) {
    SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(open->font, utf8.c_str(), white)) {
      mask.width = s->w;
      mask.height = s->h;
      mask.alpha.resize(static_cast<size_t>(s->w) * s->h);
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
          mask.alpha[static_cast<size_t>(y) * s->w + x] =
              static_cast<uint8_t>((row[x] & s->format->Amask) >> s->format->Ashift);
      }
      SDL_UnlockSurface(s);
      SDL_FreeSurface(s);
    }
  }
  if (masks_.size() >= kMaxCachedStrings) {
    masks_.erase(order_.back());
    order_.pop_back();
  }
  order_.push_front(mk);
  auto [it, inserted] = masks_.emplace(mk, Entry{std::move(mask), order_.begin()});
  return it->second.mask;
}

void FontCache::Measure(const FontKey& key, const std::string& utf8, int& width, int& height) {
  width = 0;
  height = 0;
  OpenFont* open = Find(key);
  if (!open || !open->font) return;
  height = TTF_FontHeight(open->font);
  if (!utf8.empty()) TTF_SizeUTF8(open->font, utf8.c_str(), &width, nullptr);
}

namespace {

// The byte length of the first `characters` characters of the text (a broken byte counts as one).
size_t CharactersBytes(std::string_view utf8, size_t characters) {
  size_t bytes = 0;
  for (size_t i = 0; i < characters && bytes < utf8.size(); ++i) {
    const size_t length = DecodeUtf8At(utf8, bytes).first;
    bytes += length ? length : 1;
  }
  return bytes;
}

}  // namespace

size_t FontCache::VisibleBytes(const FontKey& key, std::string_view utf8, int width) {
  OpenFont* open = Find(key);
  if (!open || !open->font || width <= 0) return 0;
  // No more than one character a pixel can start in the width, bar the odd one of no width: the
  // measure never sees more than that, however long the text.
  const std::string head(utf8.substr(0, CharactersBytes(utf8, static_cast<size_t>(width) + 64)));
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(open->font, head.c_str(), width, &extent, &count) != 0) return head.size();
  return CharactersBytes(head, static_cast<size_t>(count) + 2);
}

}  // namespace zumbra
