#!/bin/bash
# screens.sh GAME SHOTDIR: the real game under X, played by the mouse: the menu comes up, the help
# item opens the help screen and its back button returns, the new-game item starts play; a
# screenshot of the menu, of the help screen and of the play screen is left in SHOTDIR. "[" ends it.
set -u
game=$1 shots=$2
. "$(dirname "$0")/../../scripts/lib/xvfb-session.sh"
start_xvfb || exit 1
mkdir -p "$shots"
rm -f "$shots"/menu.png "$shots"/help.png "$shots"/play.png

shot() { screen_ppm | pnmtopng >"$shots/$1.png" && echo "screenshot $shots/$1.png"; }

click() {
  point "$1" "$2" || exit 1
  sleep 0.1
  xdotool click 1
}

start_game "$game" || exit 1
# Without a window manager the keyboard and the mouse follow the pointer: keep it over the game,
# clear of the menu items.
point 100 100 || exit 1

# The menu, fully revealed: item 5 (red) is the last to show.
wait_pixel 560 352 231 85 82 60 || exit 1
shot menu || exit 1

# Help: the blue title of the help picture.
click 400 252
wait_pixel 300 100 66 178 222 60 || exit 1
point 100 100 || exit 1
sleep 0.5
shot help || exit 1

# Back: the menu again.
click 300 400
wait_pixel 560 352 231 85 82 60 || exit 1

# A new game: 800x600 shown on this 640x480 screen, scaled to fit; the panel's light box at
# 400, 540 of the play field lands at 320, 432.
click 400 152
wait_pixel 320 432 255 239 206 60 || exit 1
point 320 240 || exit 1
sleep 0.5
shot play || exit 1

quit_game || exit 1
