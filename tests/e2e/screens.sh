#!/bin/bash
# screens.sh GAME SHOTDIR: the real game under X, played by the mouse: the menu comes up, the help
# item opens the help screen and its back button returns, the new-game item starts play; a
# screenshot of the menu, of the help screen and of the play screen is left in SHOTDIR. "[" ends it.
set -u
game=$1 shots=$2
. "$(dirname "$0")/xvfb-session.sh"
start_xvfb || exit 1
mkdir -p "$shots"
rm -f "$shots"/menu.png "$shots"/help.png "$shots"/play.png

# The whole screen as the player sees it.
screen_ppm() { xwd -root -silent | xwdtopnm 2>/dev/null; }

# pixel X Y: "R G B" of the screen at X, Y.
pixel() { screen_ppm | pnmcut -left "$1" -top "$2" -width 1 -height 1 | pnmtoplainpnm | tail -n 1 | xargs; }

# wait_pixel X Y R G B SECONDS: waits until the screen shows about that colour at X, Y (the display
# may convert and filter our 16-bit colours a little).
wait_pixel() {
  for _ in $(seq 1 $(($6 * 10))); do
    read -r r g b <<<"$(pixel "$1" "$2")"
    if [ -n "${b:-}" ] && [ $((r - $3)) -le 12 ] && [ $(($3 - r)) -le 12 ] && [ $((g - $4)) -le 12 ] &&
      [ $(($4 - g)) -le 12 ] && [ $((b - $5)) -le 12 ] && [ $(($5 - b)) -le 12 ]; then
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  echo "FAIL: at $1,$2 the screen shows ${r:-?} ${g:-?} ${b:-?}, not $3 $4 $5" >&2
  return 1
}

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
wait_pixel 560 352 231 85 82 20 || exit 1
shot menu || exit 1

# Help: the blue title of the help picture.
click 400 252
wait_pixel 300 100 66 178 222 20 || exit 1
point 100 100 || exit 1
sleep 0.5
shot help || exit 1

# Back: the menu again.
click 300 400
wait_pixel 560 352 231 85 82 20 || exit 1

# A new game: 800x600 shown on this 640x480 screen, scaled to fit; the panel's light box at
# 400, 540 of the play field lands at 320, 432.
click 400 152
wait_pixel 320 432 255 239 206 20 || exit 1
point 320 240 || exit 1
sleep 0.5
shot play || exit 1

quit_game || exit 1
