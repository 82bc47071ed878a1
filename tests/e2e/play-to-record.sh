# Sourced by the end-to-end tests that play a whole game with the mouse, after xvfb-session.sh:
# on an 800x600 screen with a window manager (so that play, 800x600, shows one screen pixel per
# pixel of the field), from the menu to a new record in the empty table.
#
#   play_to_record DATA NAME RECORDS   clicks "Новая игра", shoots one zumbra, lets ten get away,
#                                      types NAME into the name entry, and waits for the records
#                                      file RECORDS to hold it
#
# It gives the test a scratch folder, $scratch, removed with the session, and fail MESSAGE.

scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

screen_ppm() { xwd -root -silent | xwdtopnm 2>/dev/null; }
# hits_area: the panel's number of hits, as a checksum of its pixels.
hits_area() { screen_ppm | pamcut -left 205 -top 528 -width 60 -height 30 | md5sum; }
# The field is watched from 40 to 760 across and 40 to 470 down: the cross-hair waits in the top
# left corner, and the panel begins at 480.
watched() { pamcut -left 40 -top 40 -width 720 -height 430; }
park() { point 10 10; }

# zumbra FIELD SPECK: "X Y", the middle of what differs from the empty field FIELD (the level's
# backdrop), once that is about a zumbra's size; nothing while there is none. Specks (a bullet
# hole) are worn away first with the 5x5 template SPECK.
zumbra() {
  screen_ppm | watched | pamarith -difference "$1" - | ppmtopgm |
    pgmtopbm -threshold -value 0.08 | pamdepth 255 2>/dev/null | pgmmorphconv -erode "$2" |
    pnmcrop -black -reportfull 2>/dev/null |
    awk '$5 >= 20 && $5 <= 100 && $6 >= 20 && $6 <= 100 { print 40 - $1 + int($5 / 2), 40 - $3 + int($6 / 2) }'
}

play_to_record() {
  local data=$1 name=$2 records=$3
  local field=$scratch/field.ppm speck=$scratch/speck.pbm
  jpegtopnm "$data/levels/bk1.jpg" 2>/dev/null | watched >"$field"
  printf 'P1\n5 5\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n' >"$speck"  # all white: all in

  # The menu (640x480, shown at 1.25 times on this screen): "Новая игра".
  sleep 3
  point 500 190 || return 1
  sleep 0.3
  xdotool click 1
  park || return 1

  # Level 1 sends one zumbra at a time, from an edge straight across at 50 pixels a second. Shoot
  # it where it is; the panel's hit count tells whether it fell. A few misses still leave the
  # points of one hit above the empty table's.
  local hit=0 attempt at x y before left top
  for attempt in $(seq 1 6); do
    at=""
    for _ in $(seq 1 200); do
      at=$(zumbra "$field" "$speck")
      [ -n "$at" ] && break
      kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended during play" >&2; return 1; }
    done
    [ -n "$at" ] || { echo "FAIL: no zumbra came into the field" >&2; return 1; }
    before=$(hits_area)
    read -r x y <<<"$at"
    point "$x" "$y" || return 1
    xdotool click 1
    park || return 1
    sleep 0.5
    if [ "$(hits_area)" != "$before" ]; then
      hit=1
      echo "shot a zumbra at $x,$y on attempt $attempt"
      break
    fi
    echo "missed at $x,$y on attempt $attempt"
    # The bullet hole stays: once the zumbra has flown on, it becomes part of the empty field.
    sleep 1.5
    left=$((x - 60 < 0 ? 0 : x - 60 > 680 ? 680 : x - 60))
    top=$((y - 60 < 0 ? 0 : y - 60 > 390 ? 390 : y - 60))
    screen_ppm | watched | pamcut -left $left -top $top -width 40 -height 40 >"$scratch/hole.ppm"
    pnmpaste "$scratch/hole.ppm" $left $top "$field" >"$scratch/field.new" && mv "$scratch/field.new" "$field"
  done
  [ $hit -eq 1 ] || { echo "FAIL: no zumbra was shot" >&2; return 1; }

  # Now ten get away: the game is over, and ten points beat the empty table. The name entry comes
  # up over the game's window as play ends, and the panel with it goes.
  echo "waiting for the zumbras to get away"
  local playing
  playing=$(hits_area)
  for _ in $(seq 1 480); do
    [ "$(hits_area)" != "$playing" ] && break
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended before the name entry" >&2; return 1; }
    sleep 1
  done
  [ "$(hits_area)" != "$playing" ] || { echo "FAIL: the game did not end" >&2; return 1; }
  sleep 1
  xdotool type --delay 50 "$name"
  xdotool key Return
  for _ in $(seq 1 50); do
    grep -q "^$name" "$records" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "FAIL: the record is not in $records" >&2
  return 1
}
