/*
 * Builds C++ source text that holds binary data as unsigned char arrays, ready to be compiled into
 * a program. Both public functions start from the same note and share one helper for the array
 * body. They only return the text; writing it out is left to the caller.
 */
#include "embed.h"

namespace zumbra::assetgen {
namespace {

const char* const kGeneratedNote =
    "// Written by assetgen at build time; edit tools/assetgen or the picture, not this.\n";

// The bytes as the elements of a C array, 24 to a line.
std::string ArrayElements(const std::vector<uint8_t>& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    out += (i % 24 == 0) ? "\n    " : " ";
    // std::to_string is needed because appending a uint8_t directly would add a raw character; the
    // comma after the last element is legal in an initialiser.
    out += std::to_string(bytes[i]) + ",";
  }
  return out;
}

}  // namespace

std::string EmbeddedSoundsSource(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& sounds) {
  std::string out = kGeneratedNote;
  out += "#include \"audio/embedded_sounds.h\"\n\nnamespace zumbra {\nnamespace {\n\n";
  for (size_t s = 0; s < sounds.size(); ++s) {
    out += "const unsigned char kSound" + std::to_string(s) + "[] = {" + ArrayElements(sounds[s].second) + "\n};\n\n";
  }
  out += "}  // namespace\n\nstd::span<const unsigned char> EmbeddedSound(std::string_view key) {\n";
  // Numbers the sounds as the loop above does, so the second key returns kSound1; an unmatched key
  // gets an empty span.
  for (size_t s = 0; s < sounds.size(); ++s)
    out += "  if (key == \"" + sounds[s].first + "\") return kSound" + std::to_string(s) + ";\n";
  out += "  return {};\n}\n\n}  // namespace zumbra\n";
  return out;
}

std::string WindowIconSource(const RgbaImage& icon) {
  std::string out = kGeneratedNote;
  out += "#include \"shell/window_icon.h\"\n\nnamespace zumbra {\nnamespace {\n\n";
  out += "const unsigned char kPixels[] = {" + ArrayElements(icon.rgba) + "\n};\n\n}  // namespace\n\n";
  out += "WindowIconPicture WindowIcon() { return {" + std::to_string(icon.width) + ", " + std::to_string(icon.height) +
         ", kPixels}; }\n\n}  // namespace zumbra\n";
  return out;
}

}  // namespace zumbra::assetgen
