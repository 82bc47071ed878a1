#!/bin/bash
# quit_signal.sh GAME DATA: a request to end the program from outside (SIGTERM, as a logout sends)
# ends it at once, also while a dialog is open: here the error box of a loading that failed
# because a picture is missing. It ends with status 0.
set -u
game=$1 data=$2
. "$(dirname "$0")/xvfb-session.sh"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp -r "$data"/. "$work/data/"
rm -f "$work/data/menu/au.bmp"
start_xvfb || exit 1
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$game") &
game_pid=$!
# The loading stops at the missing picture and the error box comes up.
sleep 3
if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "FAIL: the game ended before it was asked to" >&2
  exit 1
fi
kill -TERM "$game_pid"
wait_exit 10
status=$?
if [ $status -ne 0 ]; then
  echo "FAIL: after SIGTERM the game ended with status $status (124: it did not end)" >&2
  exit 1
fi
echo "one SIGTERM ended the game, with status 0"
