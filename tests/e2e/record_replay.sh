#!/bin/bash
# record_replay.sh BUILD: a game played with the mouse on the real backend to a new record, with
# --record, plays back headless to the very same end: the driver's check of the recorded final
# state holds, and the replay's records file is byte for byte the game's.
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export XVFB_SCREEN=800x600x24
. "$here/xvfb-session.sh"
. "$here/play-to-record.sh"

recording=$scratch/game.zs
played=$scratch/played.zu3
cd "$scratch" || exit 1
start_xvfb || exit 1
start_window_manager || exit 1
started=$(date +%s)
start_game "$build/zumbra3" --data "$build/data" --records "$played" --record "$recording" || exit 1
play_to_record "$build/data" Recorder "$played" || exit 1
quit_game || exit 1
echo "recorded $(($(date +%s) - started)) s of play: $(wc -c <"$recording") bytes, $(wc -l <"$recording") lines"
tail -n 1 "$recording" | grep -q '^dump "{' || fail "the recording does not end with the final state"

"$build/zumbra3-script" --dir "$build" --records "$scratch/replayed.zu3" "$recording" || fail "the replay ended apart"
cmp "$played" "$scratch/replayed.zu3" || fail "the replay's records differ from the game's"
echo "replayed to the same state and the same records"
