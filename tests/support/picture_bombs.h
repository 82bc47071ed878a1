#pragma once
// Small bitmaps that claim huge pictures, and copies of the game's data tree to spoil, with every
// bitmap replaced by one or otherwise: what a damaged or hostile install can put in front of the
// loading.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "platform/system_files.h"

namespace zumbra::test {

// An 8-bit run-length bitmap of side x side whose stream is `endsOfLines` ends of line and then the
// end of the picture: nothing painted. With no ends of line it is 56 bytes long.
inline std::vector<uint8_t> BlankRunLengthBmp(int side, int endsOfLines) {
  BmpShape shape;
  shape.width = side;
  shape.height = side;
  shape.bitsPerPixel = 8;
  shape.compression = 1;
  shape.pixels.assign(2 * static_cast<size_t>(endsOfLines), 0);
  shape.pixels.insert(shape.pixels.end(), {0, 1});
  return BuildBmp(shape);
}

// A fresh folder holding `data`: links to (on Windows copies of) every file of the built data
// tree `data` (its records file left out), for a test to spoil what it wants to. The folder goes with the object.
class LinkedDataFolder {
 public:
  explicit LinkedDataFolder(const std::filesystem::path& data) {
    namespace fs = std::filesystem;
    root_ = zumbra::MakeScratchFolder("zumbra-data-");
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const fs::path inside = Data() / fs::relative(entry.path(), data);
      if (entry.is_directory())
        fs::create_directories(inside);
      else if (entry.path().filename() != "zu3.zu3")
        Link(entry.path(), inside);
    }
  }
  ~LinkedDataFolder() { std::filesystem::remove_all(root_); }
  LinkedDataFolder(const LinkedDataFolder&) = delete;
  LinkedDataFolder& operator=(const LinkedDataFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Data() const { return root_ / "data"; }

 private:
  // A file of the folder that reads as the built one. Windows lets only an administrator (or a
  // machine in developer mode) make symbolic links, and a hard link cannot be taken away while
  // another program holds the file open by any of its names (a test running beside this one
  // keeps its fonts open): there it is a copy.
  static void Link(const std::filesystem::path& file, const std::filesystem::path& link) {
#ifdef _WIN32
    std::filesystem::copy_file(file, link);
#else
    std::filesystem::create_symlink(file, link);
#endif
  }

  std::filesystem::path root_;
};

// A linked data folder whose every bitmap is `bitmap`.
class BitmapsReplaced : public LinkedDataFolder {
 public:
  BitmapsReplaced(const std::filesystem::path& data, const std::vector<uint8_t>& bitmap) : LinkedDataFolder(data) {
    namespace fs = std::filesystem;
    std::vector<fs::path> bitmaps;
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
      if (entry.path().extension() == ".bmp") bitmaps.push_back(entry.path());
    for (const fs::path& file : bitmaps) {
      fs::remove(file);  // the link, not the built file it leads to
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bitmap.data()), static_cast<std::streamsize>(bitmap.size()));
    }
    bitmaps_ = static_cast<int>(bitmaps.size());
  }

  int Bitmaps() const { return bitmaps_; }

 private:
  int bitmaps_ = 0;
};

}  // namespace zumbra::test
