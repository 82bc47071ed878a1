#!/bin/bash
# pointer_bars.sh GAME: full screen on a desktop wider than the picture, the picture sits between
# black bars, and the pointer stays on the picture: pushed left from the middle, it stops at the
# picture's left edge instead of going on into the bar, where the cross-hair would vanish.
set -u
game=$1
. "$(dirname "$0")/../../scripts/lib/xvfb-session.sh"
# 1280x600: the 640x480 menu is shown 1.25 times, 800x600, from x 240 to 1040.
XVFB_SCREEN=1280x600x24 start_xvfb || exit 1
start_game "$game" || exit 1
# The game holds the pointer to the picture from its first frame on: wait for a frame, once the
# screen is no longer all black.
end=$((SECONDS + 60))
until [ "$(screen_ppm | pamsumm -max -brief 2>/dev/null)" -gt 0 ] 2>/dev/null; do
  ((SECONDS < end)) || { echo "FAIL: the game showed nothing" >&2; exit 1; }
  sleep 0.2
done
point 640 300 || exit 1
# A move the player makes (relative), not a jump: confinement holds the pointer's own motion. The
# game sets the hold as it handles its frames and the pointer's arrival, in its own time: until it
# has, a push may still get through, and the pointer is put back for another.
end=$((SECONDS + 30))
while :; do
  xdotool mousemove_relative -- -600 0
  # The pointer stops where it is held: there once two readings agree.
  x="" last=""
  while [ -z "$x" ] || [ "$x" != "$last" ]; do
    last=$x
    sleep 0.2
    x=$(xdotool getmouselocation | sed 's/^x:\([0-9]*\).*/\1/')
  done
  [ "$x" -ge 240 ] && break
  if ((SECONDS >= end)); then
    echo "FAIL: the pointer went into the bar, to x $x (the picture starts at 240)" >&2
    exit 1
  fi
  point 640 300 || exit 1
done
echo "the pointer stopped at x $x"
point 640 300 || exit 1
quit_game || exit 1
