#!/bin/bash
# online.sh BUILD: the game as a player plays it with --online, against the online records table's
# server of this build (zumbra3-server on 127.0.0.1, its database in a scratch folder). A game
# played with the mouse to a new record (one zumbra shot, then ten let go) and a name typed: the
# record is in the local table and, a moment later, in the online one, as the game played it.
# Then the server stops, and a second game to a record in the same session: the local table keeps
# it, the game says it could not reach the online table, and ends at once and cleanly.
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export XVFB_SCREEN=800x600x24  # play is 800x600: one screen pixel per pixel of the field
. "$here/../../scripts/lib/xvfb-session.sh"
. "$here/play-to-record.sh"
. "$here/online-server.sh"

start_online_server "$build/zumbra3-server" "$build/data"
trap 'stop_online_server; cleanup; rm -rf "$scratch"' EXIT

# A player's own home, started from elsewhere than the build (whose data folder would hold the table).
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere" || exit 1
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
unset XDG_DATA_HOME
records=$HOME/.local/share/zumbra3/zu3.zu3
export GAME_LOG=$scratch/game.log

start_xvfb || exit 1
start_window_manager || exit 1
start_game sh -c 'exec "$0" --data "$1" --online "$2" 2>"$GAME_LOG"' "$build/zumbra3" "$build/data" "$url" || exit 1

play_to_record "$build/data" Online "$records" || exit 1
local_score=$(sed -n 2p "$records" | tr -d '\r')
echo "the local table: Online $local_score"
await_online Online "$local_score" ||
  fail "the record is not in the online table: $(online_top); the game said: $(cat "$GAME_LOG")"
echo "the online table: $(online_top | tr '\n' ';')"

stop_online_server
echo "the server stopped; a second game"
play_to_record "$build/data" Second "$records" || exit 1
grep -q "^Second" "$records" || fail "the second record is not in the local table"
ended=$SECONDS
quit_game || exit 1
echo "the game ended $((SECONDS - ended)) s after the key"
grep -qE "the online table (did not answer|gave no start token)" "$GAME_LOG" ||
  fail "the game did not say the online table was not there: $(cat "$GAME_LOG")"
echo "the game said: $(grep 'online table' "$GAME_LOG" | tr '\n' ';')"
