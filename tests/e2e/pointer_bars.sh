#!/bin/bash
# pointer_bars.sh GAME: full screen on a desktop wider than the picture, the picture sits between
# black bars, and the pointer stays on the picture: pushed left from the middle, it stops at the
# picture's left edge instead of going on into the bar, where the cross-hair would vanish.
set -u
game=$1
. "$(dirname "$0")/xvfb-session.sh"
# 1280x600: the 640x480 menu is shown 1.25 times, 800x600, from x 240 to 1040.
XVFB_SCREEN=1280x600x24 start_xvfb || exit 1
start_game "$game" || exit 1
point 640 300 || exit 1
sleep 0.5
# A move the player makes (relative), not a jump: confinement holds the pointer's own motion.
xdotool mousemove_relative -- -600 0
sleep 0.5
x=$(xdotool getmouselocation | sed 's/^x:\([0-9]*\).*/\1/')
if [ "$x" -lt 240 ]; then
  echo "FAIL: the pointer went into the bar, to x $x (the picture starts at 240)" >&2
  exit 1
fi
echo "the pointer stopped at x $x"
point 640 300 || exit 1
quit_game || exit 1
