#pragma once
// Small JPEG files made in the test with libjpeg's own compressor.
#include <cstdint>
#include <cstdio>  // jpeglib.h uses FILE and size_t without declaring them
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace zumbra::test {

struct JpegSource {
  int width = 32;
  int height = 32;
  J_COLOR_SPACE space = JCS_RGB;  // JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
  int components = 3;
  bool progressive = false;
  bool fullColourPlanes = false;  // no halving of the colour planes
  int quality = 95;
  std::vector<uint8_t> samples;  // rows top-down, `components` bytes per pixel; a single row repeats
};

inline std::vector<uint8_t> EncodeJpeg(const JpegSource& source) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // a failure here is a broken test: libjpeg exits
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(source.width);
  info.image_height = static_cast<JDIMENSION>(source.height);
  info.input_components = source.components;
  info.in_color_space = source.space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, source.quality, TRUE);
  if (source.fullColourPlanes)
    for (int i = 0; i < info.num_components; ++i) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
  if (source.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(source.width) * static_cast<size_t>(source.components);
  while (info.next_scanline < info.image_height) {
    const size_t at = source.samples.size() == stride ? 0 : stride * info.next_scanline;
    JSAMPROW row = const_cast<JSAMPLE*>(source.samples.data() + at);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace zumbra::test
