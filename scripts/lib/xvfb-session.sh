# Sourced by the end-to-end tests (tests/e2e/) and the measuring scripts: starts Xvfb on a free display the size of the game's menu
# screen (there is no window manager, so a full-screen window simply covers it), and stops it and
# the game on exit.
xvfb_pid="" game_pid="" display_file="" wm_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  # Wait for the server to be gone, so that the next test cannot meet it half shut down.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -n "$display_file" ] && rm -f "$display_file"
  return 0
}
trap cleanup EXIT

# start_xvfb: Xvfb picks a free display number itself and writes it to us once it accepts
# clients; that display becomes DISPLAY. XVFB_SCREEN sets its size and depth. The server keeps
# running when its last client leaves (-noreset): otherwise the check's own connection, gone,
# would reset it just as the game connects, and the game would find no desktop.
start_xvfb() {
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 ${XVFB_SCREEN:-640x480x24} -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  local end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    n=$(head -n 1 "$display_file" | tr -dc 0-9)
    # The number is whole once its line has ended.
    if [ -n "$n" ] && [ "$(wc -l <"$display_file")" -ge 1 ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no X display could be started" >&2
  return 1
}

# start_window_manager: openbox, as a desktop has one: it gives a full-screen window the whole
# screen, and the focus to the window that opens.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  # It is ready once it has marked the screen as managed: a window opened before that would be
  # left as it opened.
  local end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the window manager did not start" >&2
  return 1
}

# point X Y: moves the pointer there and waits until X reports it there (xdotool's own --sync
# waits for a movement, which never comes when the pointer is already in place).
point() {
  for _ in $(seq 1 50); do
    xdotool mousemove "$1" "$2"
    [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:$1 y:$2" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the pointer did not move to $1,$2" >&2
  return 1
}

# screen_ppm: the whole screen as the player sees it.
screen_ppm() { xwd -root -silent | xwdtopnm 2>/dev/null; }

# pixel X Y: "R G B" of the screen at X, Y.
pixel() { screen_ppm | pnmcut -left "$1" -top "$2" -width 1 -height 1 | pnmtoplainpnm | tail -n 1 | xargs; }

# wait_pixel X Y R G B SECONDS: waits until the screen shows about that colour at X, Y (the display
# may convert and filter the game's 16-bit colours a little).
wait_pixel() {
  local end=$((SECONDS + $6)) r g b
  while ((SECONDS < end)); do
    read -r r g b <<<"$(pixel "$1" "$2")"
    if [ -n "${b:-}" ] && ((r - $3 <= 12 && $3 - r <= 12 && g - $4 <= 12 && $4 - g <= 12 && b - $5 <= 12 &&
      $5 - b <= 12)); then
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended" >&2; return 1; }
    sleep 0.1
  done
  echo "FAIL: at $1,$2 the screen shows ${r:-?} ${g:-?} ${b:-?}, not $3 $4 $5" >&2
  return 1
}

# show_windows: what the X server has, for a failure's report.
show_windows() {
  echo "windows on $DISPLAY:" >&2
  xwininfo -root -tree 2>&1 | sed -n '1,40p' >&2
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

# start_game GAME [ARGUMENT...]: starts the game without sound and waits for its main window; sets
# window.
start_game() {
  SDL_AUDIODRIVER=dummy "$@" &
  game_pid=$!
  if ! window=$(find_window "Zumbra3!" 60); then
    if kill -0 "$game_pid" 2>/dev/null; then
      echo "FAIL: no window captioned Zumbra3! appeared" >&2
      show_windows
    else
      wait "$game_pid"
      echo "FAIL: the game ended with status $? before its window appeared" >&2
      game_pid=""
    fi
    return 1
  fi
  echo "found window $window"
}

# ended_cleanly SECONDS HOW: the game must end within SECONDS, with status 0; HOW says what ended it.
ended_cleanly() {
  wait_exit "$1"
  local status=$?
  if [ $status -ne 0 ]; then
    echo "FAIL: $2: the game ended with status $status (124: it did not end)" >&2
    return 1
  fi
  echo "$2: the game ended with status 0"
}

# quit_game: "[" ends the game at once; it must end with status 0. Without a window manager the
# keyboard follows the pointer, so the pointer must be over the game.
quit_game() {
  xdotool key bracketleft
  ended_cleanly 30 "the key ["
}
