#pragma once
// Small bitmaps that claim huge pictures, and copies of the game's data tree with every bitmap
// replaced by one: what a damaged or hostile install can put in front of the loading.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_builder.h"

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

// A data folder of links to the built one (`data`), except that every bitmap is `bitmap`, under a
// fresh folder of its own that goes with it.
class BitmapsReplaced {
 public:
  BitmapsReplaced(const std::filesystem::path& data, const std::vector<uint8_t>& bitmap) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "zumbra-bombs-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const fs::path inside = root_ / "data" / fs::relative(entry.path(), data);
      if (entry.is_directory()) {
        fs::create_directories(inside);
      } else if (entry.path().extension() == ".bmp") {
        std::ofstream(inside, std::ios::binary)
            .write(reinterpret_cast<const char*>(bitmap.data()), static_cast<std::streamsize>(bitmap.size()));
        ++bitmaps_;
      } else if (entry.path().filename() != "zu3.zu3") {
        fs::create_symlink(entry.path(), inside);
      }
    }
  }
  ~BitmapsReplaced() { std::filesystem::remove_all(root_); }
  BitmapsReplaced(const BitmapsReplaced&) = delete;
  BitmapsReplaced& operator=(const BitmapsReplaced&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  int Bitmaps() const { return bitmaps_; }

 private:
  std::filesystem::path root_;
  int bitmaps_ = 0;
};

}  // namespace zumbra::test
