#include "embed.h"

namespace zumbra::assetgen {

std::string EmbeddedSoundsSource(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& sounds) {
  std::string out =
      "// Written by assetgen at build time from its synthesiser; edit tools/assetgen, not this.\n"
      "#include \"audio/embedded_sounds.h\"\n\nnamespace zumbra {\nnamespace {\n\n";
  for (size_t s = 0; s < sounds.size(); ++s) {
    out += "const unsigned char kSound" + std::to_string(s) + "[] = {";
    const auto& bytes = sounds[s].second;
    for (size_t i = 0; i < bytes.size(); ++i) {
      out += (i % 24 == 0) ? "\n    " : " ";
      out += std::to_string(bytes[i]) + ",";
    }
    out += "\n};\n\n";
  }
  out += "}  // namespace\n\nstd::span<const unsigned char> EmbeddedSound(std::string_view key) {\n";
  for (size_t s = 0; s < sounds.size(); ++s)
    out += "  if (key == \"" + sounds[s].first + "\") return kSound" + std::to_string(s) + ";\n";
  out += "  return {};\n}\n\n}  // namespace zumbra\n";
  return out;
}

}  // namespace zumbra::assetgen
