# Sourced by the end-to-end tests: starts Xvfb on a free display the size of the game's menu
# screen (there is no window manager, so a full-screen window simply covers it), and stops it and
# the game on exit.
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb() {
  for n in $(seq 90 130); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 50); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then export DISPLAY=":$n"; return 0; fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
  done
  echo "no X display could be started" >&2
  return 1
}

# find_window CAPTION SECONDS: prints the window id once a window with that caption is mapped.
find_window() {
  for _ in $(seq 1 $(($2 * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_exit SECONDS: waits for the game to end and returns its status (124 when it did not end).
wait_exit() {
  for _ in $(seq 1 $(($1 * 10))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid"
      status=$?
      game_pid=""
      return $status
    fi
    sleep 0.1
  done
  return 124
}

# start_game GAME: starts the game without sound and waits for its main window; sets window.
start_game() {
  SDL_AUDIODRIVER=dummy "$1" &
  game_pid=$!
  if ! window=$(find_window "Zumbra3!" 30); then
    echo "FAIL: no window captioned Zumbra3! appeared" >&2
    return 1
  fi
  echo "found window $window"
}

# quit_game: "[" ends the game at once; it must end with status 0. Without a window manager the
# keyboard follows the pointer, so the pointer must be over the game.
quit_game() {
  xdotool key bracketleft
  wait_exit 10
  local status=$?
  if [ $status -ne 0 ]; then
    echo "FAIL: the game ended with status $status (124: it did not end)" >&2
    return 1
  fi
  echo "the game ended with status 0"
}
