#!/bin/bash
# quit_signal.sh GAME DATA: a request to end the program from outside ends it at once and in order,
# with status 0: SIGTERM, as a logout sends, and SIGHUP, as the terminal it was started from sends
# when it closes. Each ends the game while a dialog is open (the error box of a loading that failed
# because a picture is missing), and each ends a game that records itself with the recording
# whole: its last line is the final state's dump.
set -u
game=$(realpath "$1") data=$(realpath "$2")
. "$(dirname "$0")/../../scripts/lib/xvfb-session.sh"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
mkdir -p "$work/broken/data" "$work/home"
cp -r "$data"/. "$work/broken/data/"
rm -f "$work/broken/data/menu/au.bmp"
export HOME=$work/home
unset XDG_DATA_HOME
cd "$work" || exit 1
start_xvfb || exit 1

# Whatever the signals' handling where the test runs (a nohup'ed CI ignores SIGHUP), the game
# starts with both at their defaults, as from a terminal.
signals_default=(env --default-signal=HUP,TERM)

# end_by SIGNAL WHAT: sends the signal; the game must end with status 0.
end_by() {
  kill -"$1" "$game_pid"
  ended_cleanly 30 "SIG$1 $2"
}

# wait_for_log FILE TEXT SECONDS: waits until the game has written TEXT into FILE.
wait_for_log() {
  for _ in $(seq 1 $(($3 * 10))); do
    grep -qF "$2" "$1" 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the game did not write \"$2\"; its output:" >&2
  cat "$1" >&2
  return 1
}

failed=0
for signal in TERM HUP; do
  # The loading stops at the missing picture: the error box, a window captioned "Zumbra 3!", whose
  # text also goes to the error output just before it comes up.
  log="$work/$signal.log"
  (cd "$work/broken" && SDL_AUDIODRIVER=dummy exec "${signals_default[@]}" "$game" 2>"$log") &
  game_pid=$!
  if ! wait_for_log "$log" 'au.bmp' 120; then
    failed=1
  elif ! find_window "Zumbra 3!" 60 >/dev/null; then
    echo "FAIL: the error box did not come up" >&2
    show_windows
    failed=1
  else
    end_by "$signal" "with the error box open" || failed=1
  fi
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  game_pid=""

  # A game in its menu, recording: the recording ends with its dump line, not at its last flush.
  recording="$work/$signal.zs"
  start_game "${signals_default[@]}" "$game" --data "$data" --windowed --record "$recording" || exit 1
  # The menu, fully revealed: its last item, red.
  wait_pixel 560 352 231 85 82 60 || exit 1
  if end_by "$signal" "while recording"; then
    last=$(tail -n 1 "$recording")
    if [ "${last#dump }" = "$last" ]; then
      echo "FAIL: SIG$signal while recording: the recording ends with \"${last:0:60}\", not with its dump" >&2
      failed=1
    else
      echo "the recording ends with its dump line"
    fi
  else
    failed=1
  fi
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  game_pid=""
done
exit $failed
