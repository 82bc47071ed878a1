// JPEG pictures through libjpeg. libjpeg reports trouble by calling back into us, and the only way
// out of its C frames is a long jump: so all libjpeg work happens in plain functions over plain
// state (no object with a destructor lives across a jump), and the exception is thrown only once
// they have returned. Every warning counts as an error, so a truncated or corrupt file is refused
// instead of shown half-grey.
#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE and size_t without declaring them
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include "pictures/picture_decode.h"

namespace zumbra {
namespace {

// libjpeg's own working memory, above all the whole-picture coefficient store of a progressive
// file: enough for the largest picture we accept with four full colour planes (2 bytes a sample).
// Our output buffer comes on top and is bounded by the same size limit.
constexpr long kMaxJpegWorkingMemory = 48L << 20;
// Progressive files can repeat scans; each one walks the whole picture again.
constexpr int kMaxJpegScans = 500;
// The output grows by this many rows at a time, so a tiny file that claims a huge picture fails
// long before its whole buffer has been touched.
constexpr JDIMENSION kRowsPerStep = 64;

struct JpegTrap {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the trap
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

struct JpegJob {
  jpeg_decompress_struct info;
  JpegTrap trap;
  jpeg_progress_mgr progress;
  bool cmyk;
  JSAMPARRAY cmykRow;  // in libjpeg's pool, freed with it
};

[[noreturn]] void FailWith(j_common_ptr info, const char* text) {
  JpegTrap* trap = reinterpret_cast<JpegTrap*>(info->err);
  std::snprintf(trap->message, sizeof trap->message, "%s", text);
  std::longjmp(trap->jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
  // libjpeg asks for a disk store when its memory allowance runs out; we offer none.
  if (info->err->msg_code == JERR_NO_BACKING_STORE) FailWith(info, "the picture needs more memory than allowed");
  JpegTrap* trap = reinterpret_cast<JpegTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->jump, 1);
}

// Level -1 is a warning (corrupt data, premature end of file): as bad as an error for us. Trace
// messages (levels above 0) are not wanted.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnError(info);
}

void OnOutput(j_common_ptr) {}

void OnProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) FailWith(info, "too many scans");
}

j_common_ptr Common(JpegJob* job) { return reinterpret_cast<j_common_ptr>(&job->info); }

// Each of these returns false, with the reason in job->trap.message, when libjpeg gives up.

bool ReadJpegHeader(JpegJob* job, const uint8_t* data, size_t size) {
  job->info.err = jpeg_std_error(&job->trap.manager);
  job->trap.manager.error_exit = OnError;
  job->trap.manager.emit_message = OnMessage;
  job->trap.manager.output_message = OnOutput;
  if (setjmp(job->trap.jump)) return false;
  jpeg_create_decompress(&job->info);
  job->info.mem->max_memory_to_use = kMaxJpegWorkingMemory;
  job->progress.progress_monitor = OnProgress;
  job->info.progress = &job->progress;
  jpeg_mem_src(&job->info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&job->info, TRUE);
  return true;
}

// Starting may read the whole file (progressive pictures are gathered before the first row) and
// sets up libjpeg's working memory, so a hostile file is mostly refused here, before our own
// buffer is made.
bool StartJpeg(JpegJob* job) {
  if (setjmp(job->trap.jump)) return false;
  j_decompress_ptr info = &job->info;
  info->out_color_space = job->cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(info);
  if (info->output_width != info->image_width || info->output_height != info->image_height ||
      info->output_components != (job->cmyk ? 4 : 3))
    FailWith(Common(job), "unexpected output layout");
  if (job->cmyk) job->cmykRow = (*info->mem->alloc_sarray)(Common(job), JPOOL_IMAGE, info->output_width * 4, 1);
  return true;
}

void CmykToRgb(const JSAMPLE* cmyk, uint8_t* rgb, JDIMENSION width, bool adobe) {
  // Adobe's files store the inks inverted (255 is no ink).
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    unsigned k = adobe ? cmyk[3] : 255u - cmyk[3];
    for (int i = 0; i < 3; ++i) {
      unsigned c = adobe ? cmyk[i] : 255u - cmyk[i];
      rgb[i] = static_cast<uint8_t>((c * k + 127) / 255);
    }
  }
}

// Decodes rows up to (not including) `untilRow` into `rgb`, the top of the picture.
bool ReadJpegRows(JpegJob* job, uint8_t* rgb, JDIMENSION untilRow) {
  if (setjmp(job->trap.jump)) return false;
  j_decompress_ptr info = &job->info;
  const size_t stride = static_cast<size_t>(info->output_width) * 3;
  while (info->output_scanline < untilRow) {
    JSAMPROW row = rgb + stride * info->output_scanline;
    if (jpeg_read_scanlines(info, job->cmyk ? job->cmykRow : &row, 1) != 1)
      FailWith(Common(job), "the data stops short");
    if (job->cmyk) CmykToRgb(job->cmykRow[0], row, info->output_width, info->saw_Adobe_marker);
  }
  return true;
}

// Reads on to the end marker, so a file cut after its last row is still caught.
bool FinishJpeg(JpegJob* job) {
  if (setjmp(job->trap.jump)) return false;
  jpeg_finish_decompress(&job->info);
  return true;
}

struct JpegJobDeleter {
  void operator()(JpegJob* job) const {
    jpeg_destroy_decompress(&job->info);
    delete job;
  }
};

}  // namespace

DecodedPicture DecodeJpeg(std::span<const uint8_t> bytes, const std::string& fileName, int64_t maxPixels) {
  // Zeroed, so destroying it is safe however far the set-up got.
  std::unique_ptr<JpegJob, JpegJobDeleter> job(new JpegJob{});
  auto check = [&](bool fine) {
    if (!fine) ThrowInvalidPicture(fileName, job->trap.message);
  };
  check(ReadJpegHeader(job.get(), bytes.data(), bytes.size()));
  const JDIMENSION width = job->info.image_width;
  const JDIMENSION height = job->info.image_height;
  CheckPictureSize(width, height, maxPixels, fileName);
  job->cmyk = job->info.jpeg_color_space == JCS_CMYK || job->info.jpeg_color_space == JCS_YCCK;
  check(StartJpeg(job.get()));

  DecodedPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  const size_t stride = static_cast<size_t>(width) * 3;
  // Reserved whole, so growing it never moves it; only the rows decoded so far are touched.
  picture.rgb.reserve(stride * height);
  while (job->info.output_scanline < height) {
    const JDIMENSION untilRow = std::min(height, job->info.output_scanline + kRowsPerStep);
    picture.rgb.resize(stride * untilRow);
    check(ReadJpegRows(job.get(), picture.rgb.data(), untilRow));
  }
  check(FinishJpeg(job.get()));
  return picture;
}

}  // namespace zumbra
