#pragma once
// Fonts by the names the game asks for ("Times New Roman", "Arial", "MS Sans Serif"), each mapped
// to a free family of the same or nearly the same widths (the table in font_cache.cpp), found
// through fontconfig and rasterised with SDL_ttf. Rendered strings are kept: the play-field
// read-out draws the same few strings every frame.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zumbra {

// A rendered string: one coverage byte per pixel, rows top-down.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

struct FontKey {
  std::string name;
  int pixelHeight = 0;
  bool bold = false;
  // Ordered as a tuple (the standard library of the browser build has no <=> for strings).
  bool operator<(const FontKey& other) const {
    return std::tie(name, pixelHeight, bold) < std::tie(other.name, other.pixelHeight, other.bold);
  }
  bool operator==(const FontKey&) const = default;
};

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The rendered string; an empty mask for empty text or when no font could be found.
  const TextMask& Render(const FontKey& font, const std::string& utf8);
  // The size the string takes; the height is the font's line height even for empty text.
  void Measure(const FontKey& font, const std::string& utf8, int& width, int& height);
  // How many bytes of the text reach into the first `width` pixels: the characters that fit
  // there whole, and the two after them, which may show in part. 0 without the font.
  size_t VisibleBytes(const FontKey& font, std::string_view utf8, int width);

  size_t CachedStrings() const { return masks_.size(); }

 private:
  struct OpenFont;
  OpenFont* Find(const FontKey& font);

  std::map<FontKey, std::unique_ptr<OpenFont>> fonts_;
  // Least recently used strings are dropped first once the cache is full.
  using MaskKey = std::string;
  std::list<MaskKey> order_;
  struct Entry {
    TextMask mask;
    std::list<MaskKey>::iterator position;
  };
  std::unordered_map<MaskKey, Entry> masks_;
  bool ttfReady_ = false;
};

}  // namespace zumbra
