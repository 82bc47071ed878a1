#!/bin/bash
# replay_window.sh GAME RECORDING: --replay shows a recording in a window of its own, captioned as
# a replay, from an unrelated folder with a fresh home; Esc stops it at once, with status 0, and
# nothing is written anywhere the player keeps things.
set -u
game=$(realpath "$1") recording=$(realpath "$2")
. "$(dirname "$0")/../../scripts/lib/xvfb-session.sh"
scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere" || exit 1
export HOME=$scratch/home
unset XDG_DATA_HOME
start_xvfb || exit 1
start_window_manager || exit 1
SDL_AUDIODRIVER=dummy "$game" --data "$(dirname "$game")/data" --replay "$recording" &
game_pid=$!
window=$(find_window "Zumbra3! replay: Esc stops it" 30) || {
  echo "FAIL: no replay window appeared" >&2
  show_windows
  exit 1
}
echo "found the replay window $window"
# The window manager gives the new window the focus; Esc goes to the window that has it.
end=$((SECONDS + 30))
until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
  ((SECONDS < end)) || { echo "FAIL: the replay window did not get the focus" >&2; exit 1; }
  xdotool windowactivate "$window" 2>/dev/null
  sleep 0.2
done
xdotool key Escape
wait_exit 30
status=$?
[ $status -eq 0 ] || { echo "FAIL: the replay ended with status $status (124: it did not end)" >&2; exit 1; }
# The window manager keeps its log in the home's cache; the game has no business anywhere.
left=$(find "$scratch" -type f -not -path "$HOME/.cache/openbox/*")
[ -z "$left" ] || { echo "FAIL: the replay wrote $left" >&2; exit 1; }
echo "Esc ended the replay, and it wrote nothing"
