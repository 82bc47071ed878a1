/*
 * Writes an RGB picture to a JPEG file through libjpeg, one row at a time. The calls keep the
 * library's order: error manager, create, destination, settings, start, rows, finish, destroy.
 */
#include <cstdio>
#include <memory>
#include <stdexcept>

// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

#include "image.h"

namespace zumbra::assetgen {

void WriteJpeg(const RgbImage& image, int quality, const std::filesystem::path& file) {
#ifdef _WIN32
  std::unique_ptr<FILE, int (*)(FILE*)> stream(_wfopen(file.c_str(), L"wb"), &std::fclose);
#else
  std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wb"), &std::fclose);
#endif
  if (!stream) throw std::runtime_error(file.string() + ": cannot write");

  // The default error manager exits the process on failure, which is what a build tool wants.
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // Must come before jpeg_create_compress, which already reports errors through it.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, stream.get());
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Chooses its settings from in_color_space, so that is set first; quality and sampling follow,
  // or they would be overwritten.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // The defaults halve the colour channels both ways; 1 by 1 keeps them at full resolution.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + static_cast<size_t>(cinfo.next_scanline) * image.width * 3);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  if (std::ferror(stream.get())) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace zumbra::assetgen
