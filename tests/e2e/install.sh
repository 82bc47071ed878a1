#!/bin/bash
# install.sh BUILD: the game as a player gets it. Installed into a scratch prefix, it is started by
# its desktop entry's Exec line, from an unrelated folder, by a player with a fresh home. A game
# played with the mouse to a new record (one zumbra shot, then ten let go) and a name typed put the
# table in the player's $XDG_DATA_HOME default, ~/.local/share/zumbra3/zu3.zu3; nothing is written
# under the prefix; and the uninstall takes away every file of ours and leaves the records.
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export XVFB_SCREEN=800x600x24  # play is 800x600: one screen pixel per pixel of the field
. "$here/xvfb-session.sh"
scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The install, without disturbing the manifest of the developer's own `make install`.
[ -f "$build/install_manifest.txt" ] && cp "$build/install_manifest.txt" "$scratch/manifest.kept"
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the install failed"
mv "$build/install_manifest.txt" "$scratch/manifest"
[ -f "$scratch/manifest.kept" ] && mv "$scratch/manifest.kept" "$build/install_manifest.txt"
find "$prefix" -printf '%p %s %T@\n' | sort >"$scratch/before"

entry=$prefix/share/applications/org.zumbra3.Zumbra3.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "no Exec line in $entry"
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere" || exit 1
export HOME=$scratch/home PATH=$prefix/games:$PATH
unset XDG_DATA_HOME
records=$HOME/.local/share/zumbra3/zu3.zu3

start_xvfb || exit 1

# A desktop has a window manager, which gives the full-screen window the whole screen.
openbox >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $wm_pid 2>/dev/null; cleanup; rm -rf "$scratch"' EXIT

screen_ppm() { xwd -root -silent | xwdtopnm 2>/dev/null; }
# hits_area: the panel's number of hits, as a checksum of its pixels.
hits_area() { screen_ppm | pamcut -left 205 -top 528 -width 60 -height 30 | md5sum; }
# zumbra: "X Y", the middle of what differs from the empty field of level 1 (its backdrop), once
# that is about a zumbra's size; nothing while there is none. Specks (a bullet hole) are worn away
# first. The field is watched from 40 to 760 across and 40 to 470 down: the cross-hair waits in the
# top left corner, and the panel begins at 480.
field=$scratch/field.ppm
watched() { pamcut -left 40 -top 40 -width 720 -height 430; }
jpegtopnm "$prefix/share/games/zumbra3/levels/bk1.jpg" 2>/dev/null | watched >"$field"
printf 'P1\n5 5\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n' >"$scratch/speck.pbm"  # all white: all in
zumbra() {
  screen_ppm | watched | pamarith -difference "$field" - | ppmtopgm |
    pgmtopbm -threshold -value 0.08 | pamdepth 255 2>/dev/null | pgmmorphconv -erode "$scratch/speck.pbm" |
    pnmcrop -black -reportfull 2>/dev/null |
    awk '$5 >= 20 && $5 <= 100 && $6 >= 20 && $6 <= 100 { print 40 - $1 + int($5 / 2), 40 - $3 + int($6 / 2) }'
}

# The menu (640x480, shown at 1.25 times on this screen): "Новая игра".
start_game sh -c "exec $exec_line" || exit 1
sleep 3
point 500 190 || exit 1
sleep 0.3
xdotool click 1
park() { point 10 10 || exit 1; }
park

# Level 1 sends one zumbra at a time, from an edge straight across at 50 pixels a second. Shoot
# it where it is; the panel's hit count tells whether it fell. A few misses still leave the points
# of one hit above the empty table's.
hit=0
for attempt in $(seq 1 6); do
  at=""
  for _ in $(seq 1 200); do
    at=$(zumbra)
    [ -n "$at" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during play"
  done
  [ -n "$at" ] || fail "no zumbra came into the field"
  before=$(hits_area)
  read -r x y <<<"$at"
  point "$x" "$y" || exit 1
  xdotool click 1
  park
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
[ $hit -eq 1 ] || fail "no zumbra was shot"

# Now ten get away: the game is over, and ten points beat the empty table. The name entry comes
# up over the game's window as play ends, and the panel with it goes.
echo "waiting for the zumbras to get away"
playing=$(hits_area)
for _ in $(seq 1 480); do
  [ "$(hits_area)" != "$playing" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the name entry"
  sleep 1
done
[ "$(hits_area)" != "$playing" ] || fail "the game did not end"
sleep 1
xdotool type --delay 50 Tester
xdotool key Return
for _ in $(seq 1 50); do
  [ -s "$records" ] && break
  sleep 0.1
done
grep -q '^Tester' "$records" || fail "the record is not in $records"
echo "record kept in $records: $(head -n 2 "$records" | tr -d '\r' | tr '\n' ' ')"
[ "$(stat -c %a "$(dirname "$records")")" = 700 ] || fail "the records folder is not private to the player"
quit_game || exit 1

find "$prefix" -printf '%p %s %T@\n' | sort >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the game wrote under the prefix"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"

cmake -P "$here/../../dist/uninstall.cmake" "$scratch/manifest" >/dev/null || fail "the uninstall failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left: $left"
[ -f "$records" ] || fail "the uninstall took the player's records"
echo "installed, played to a record, uninstalled"
