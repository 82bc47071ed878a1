#!/bin/bash
# no_display.sh GAME: started where there is no desktop, the game says so and ends with status 1
# instead of running on with no window anyone can see.
set -u
game=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 30 "$game" 2>&1)
status=$?
if [ $status -ne 1 ]; then
  echo "FAIL: the game ended with status $status (124: it ran on unseen)" >&2
  exit 1
fi
if ! grep -q "Cannot start the display" <<<"$out"; then
  echo "FAIL: the game did not say why it ended; it printed:" >&2
  echo "$out" >&2
  exit 1
fi
echo "the game ended with status 1: $out"
