#pragma once
// Scaling a 565 frame onto a window's 32-bit pixels the way a graphics card's linear filter does:
// each window pixel blends the two nearest frame pixels across and the two nearest down, the
// frame's edge pixels standing in beyond its edges. The scaler keeps each frame row scaled across,
// so a frame row that did not change costs nothing, and only the window rows it reaches are
// written again. Plain arithmetic on memory: no SDL here.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface16.h"

namespace zumbra {

// Rows [first, end), in order.
struct RowRun {
  int first = 0;
  int end = 0;

  bool operator==(const RowRun&) const = default;
};

// The rows in which `now` differs from `was`, as runs; every row when the sizes differ.
std::vector<RowRun> ChangedRows(const Surface16& was, const Surface16& now);

// The linear filter along one axis, for each target pixel: the two source pixels it blends and the
// second one's weight, out of 256.
struct LinearTaps {
  std::vector<int> first;
  std::vector<int> second;
  std::vector<uint32_t> weight;
};
LinearTaps TapsFor(int sourceLength, int targetLength);

// How a window stores a pixel: red at bits 16 to 23 and blue at 0 to 7, or the other way round;
// green at 8 to 15 and the top byte unused in both.
enum class PixelOrder { Xrgb, Xbgr };

class FrameScaler {
 public:
  // A frame of sourceWidth x sourceHeight shown at targetWidth x targetHeight; what was scaled
  // before is forgotten.
  void Resize(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);
  // Takes the frame's rows listed in `changed` (the frame is the size given to Resize) and gives
  // the target rows that change with them.
  std::vector<RowRun> Update(const Surface16& frame, const std::vector<RowRun>& changed);
  // Writes target rows [rows.first, rows.end) to `target`, which points at the target's row 0,
  // column 0; `pitch` is the bytes from one row to the next.
  void Write(RowRun rows, uint8_t* target, int pitch, PixelOrder order) const;

  int TargetWidth() const { return targetWidth_; }
  int TargetHeight() const { return targetHeight_; }

 private:
  int sourceWidth_ = 0, sourceHeight_ = 0, targetWidth_ = 0, targetHeight_ = 0;
  LinearTaps across_, down_;
  std::vector<uint32_t> widened_;  // one frame row in 8-bit channels
  std::vector<uint32_t> scaled_;   // every frame row scaled across: sourceHeight x targetWidth
};

}  // namespace zumbra
