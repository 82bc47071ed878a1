// assetgen: turns the SVG renderings into the game's picture files and synthesises its sound.
//
//   assetgen picture IN.png OUT.bmp|OUT.jpg   keyed 24-bit bitmap, or baseline JPEG (quality 90)
//   assetgen sounds DIR                       DIR/snd.wav, DIR/snd2.wav, DIR/embedded_sounds.cpp
//   assetgen music OUT.wav                    the background music loop
//   assetgen icon IN.png OUT.cpp              the window icon, compiled into the program
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "embed.h"
#include "image.h"
#include "synth.h"

namespace zumbra::assetgen {
namespace {

constexpr int kJpegQuality = 90;

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw std::runtime_error(file.string() + ": cannot write");
}

void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  WriteFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Picture(const std::filesystem::path& in, const std::filesystem::path& out) {
  RgbaImage image = ReadPng(in);
  std::string ext = out.extension().string();
  if (ext == ".bmp")
    WriteBmp24(ApplyWhiteKey(image), out);
  else if (ext == ".jpg")
    WriteJpeg(FlattenOnBlack(image), kJpegQuality, out);
  else
    throw std::runtime_error(out.string() + ": the game reads only .bmp and .jpg pictures");
}

void Sounds(const std::filesystem::path& dir) {
  auto hit = MakeWave(1, kEffectRate, 8, ToUnsigned8(SynthesizeHit()));
  auto miss = MakeWave(1, kEffectRate, 8, ToUnsigned8(SynthesizeMiss()));
  WriteFile(dir / "snd.wav", hit);
  WriteFile(dir / "snd2.wav", miss);
  WriteFile(dir / "embedded_sounds.cpp", EmbeddedSoundsSource({{"snd", hit}, {"snd2", miss}}));
}

void Music(const std::filesystem::path& out) {
  WriteFile(out, MakeWave(1, kMusicRate, 16, ToSigned16(SynthesizeMusic())));
}

int Run(int argc, char** argv) {
  std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "picture" && argc == 4) {
    Picture(argv[2], argv[3]);
  } else if (command == "sounds" && argc == 3) {
    Sounds(argv[2]);
  } else if (command == "music" && argc == 3) {
    Music(argv[2]);
  } else if (command == "icon" && argc == 4) {
    WriteFile(argv[3], WindowIconSource(ReadPng(argv[2])));
  } else {
    std::fputs("usage: assetgen picture IN.png OUT.bmp|OUT.jpg | sounds DIR | music OUT.wav | icon IN.png OUT.cpp\n",
               stderr);
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace zumbra::assetgen

int main(int argc, char** argv) {
  try {
    return zumbra::assetgen::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
