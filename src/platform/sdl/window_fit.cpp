/*
 * Works out window sizes and positions in whole pixels: shrinking a client area to the desktop,
 * letterboxing a frame in an output, and centring a window with its borders.
 */
#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace zumbra {

Extent FitToDesktop(Extent client, Extent usable, Borders borders) {
  if (client.width <= 0 || client.height <= 0 || usable.width <= 0 || usable.height <= 0) return client;
  const int roomW = usable.width - borders.left - borders.right;
  const int roomH = usable.height - borders.top - borders.bottom;
  if (client.width <= roomW && client.height <= roomH) return client;
  if (roomW <= 0 || roomH <= 0) return {1, 1};
  // The side that is shortest of room decides; the other follows, rounded down so it fits too.
  if (static_cast<long long>(roomW) * client.height <= static_cast<long long>(roomH) * client.width) {
    // Width is the tighter side: 800 x 600 in a room of 700 x 560 gives 700 x 525.
    const auto h = static_cast<int>(static_cast<long long>(roomW) * client.height / client.width);
    return {roomW, std::max(1, h)};
  }
  const auto w = static_cast<int>(static_cast<long long>(roomH) * client.width / client.height);
  return {std::max(1, w), roomH};
}

Placement Letterbox(Extent frame, Extent output) {
  if (frame.width <= 0 || frame.height <= 0 || output.width <= 0 || output.height <= 0) return {};
  const double scale =
      std::min(static_cast<double>(output.width) / frame.width, static_cast<double>(output.height) / frame.height);
  // For 640 x 480 in 1920 x 1080 the scale is 2.25, giving 1440 x 1080 with bars 240 wide.
  const int w = static_cast<int>(std::lround(frame.width * scale));
  const int h = static_cast<int>(std::lround(frame.height * scale));
  return {(output.width - w) / 2, (output.height - h) / 2, w, h};
}

int CentredClientStart(int start, int usableLength, int length, int borderBefore, int borderAfter) {
  const int outer = length + borderBefore + borderAfter;
  // When the outer length exceeds the span, the offset stops at 0 and the excess runs off the far
  // end.
  return start + std::max(0, (usableLength - outer) / 2) + borderBefore;
}

}  // namespace zumbra
