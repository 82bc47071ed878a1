#!/bin/bash
# start_clock.sh GAME: two starts of the game a second and a half apart read clocks that far apart
# too. The random generator is seeded from the clock at start, so each start plays its own game;
# a clock counted from the program's own start read nearly the same few milliseconds every time,
# and the first game after a start came in one of a dozen ways. The clock each start read is the
# one its recording begins with.
set -u
game=$(realpath "$1")
. "$(dirname "$0")/../../scripts/lib/xvfb-session.sh"
scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
export HOME=$scratch
unset XDG_DATA_HOME
start_xvfb || exit 1

# start_and_read N: starts the game recording into N.zs, and prints the clock its recording begins with.
start_and_read() {
  SDL_AUDIODRIVER=dummy "$game" --data "$(dirname "$game")/data" --windowed --record "$scratch/$1.zs" >/dev/null 2>&1 &
  game_pid=$!
  for _ in $(seq 1 300); do
    clock=$(sed -n 's/^clock \([0-9]*\)$/\1/p' "$scratch/$1.zs" 2>/dev/null)
    [ -n "$clock" ] && break
    sleep 0.1
  done
  kill "$game_pid" 2>/dev/null
  wait_exit 10 >/dev/null
  echo "$clock"
}

first=$(start_and_read first)
sleep 1.5
second=$(start_and_read second)
[ -n "$first" ] && [ -n "$second" ] || { echo "FAIL: a recording did not begin with its clock" >&2; exit 1; }
apart=$(( (second - first + 4294967296) % 4294967296 ))
echo "the clock read $first at the first start and $second at the second, $apart ms apart"
[ "$apart" -ge 1500 ] || { echo "FAIL: the two starts read clocks less than 1.5 s apart" >&2; exit 1; }
