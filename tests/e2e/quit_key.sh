#!/bin/bash
# quit_key.sh GAME: the game opens its window with the caption "Zumbra3!", and "[" ends it with
# status 0.
set -u
game=$1
. "$(dirname "$0")/xvfb-session.sh"
start_xvfb || exit 1

SDL_AUDIODRIVER=dummy "$game" &
game_pid=$!

if ! window=$(find_window "Zumbra3!" 30); then
  echo "FAIL: no window captioned Zumbra3! appeared" >&2
  exit 1
fi
echo "found window $window"
# Without a window manager the keyboard follows the pointer: put it over the game.
xdotool mousemove --sync 320 240
sleep 0.2
xdotool key bracketleft
wait_exit 10
status=$?
if [ $status -ne 0 ]; then
  echo "FAIL: the game ended with status $status (124: it did not end)" >&2
  exit 1
fi
echo "the game ended with status 0"
