#!/bin/bash
# install.sh BUILD: the game as a player gets it. Installed into a scratch prefix, it is started by
# its desktop entry's Exec line, from an unrelated folder, by a player with a fresh home. A game
# played with the mouse to a new record (one zumbra shot, then ten let go) and a name typed put the
# table in the player's $XDG_DATA_HOME default, ~/.local/share/zumbra3/zu3.zu3; nothing is written
# under the prefix; and the uninstall takes away every file of ours and leaves the records.
# The same game is recorded with --record, and plays back headless with the build's driver to the
# very same end: the driver's check of the recorded final state holds, and the replay's records
# file is byte for byte the game's. (A whole game takes minutes: one serves both checks.)
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export XVFB_SCREEN=800x600x24  # play is 800x600: one screen pixel per pixel of the field
. "$here/../../scripts/lib/xvfb-session.sh"
. "$here/play-to-record.sh"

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
recording=$scratch/game.zs

start_xvfb || exit 1
start_window_manager || exit 1

started=$(date +%s)
start_game sh -c "exec $exec_line --record \"\$0\"" "$recording" || exit 1
play_to_record "$prefix/share/games/zumbra3" Tester "$records" || exit 1
echo "record kept in $records: $(head -n 2 "$records" | tr -d '\r' | tr '\n' ' ')"
[ "$(stat -c %a "$(dirname "$records")")" = 700 ] || fail "the records folder is not private to the player"
quit_game || exit 1
echo "recorded $(($(date +%s) - started)) s of play: $(wc -c <"$recording") bytes, $(wc -l <"$recording") lines"
tail -n 1 "$recording" | grep -q '^dump "{' || fail "the recording does not end with the final state"
"$build/zumbra3-script" --dir "$build" --records "$scratch/replayed.zu3" "$recording" || fail "the replay ended apart"
cmp "$records" "$scratch/replayed.zu3" || fail "the replay's records differ from the game's"
echo "replayed to the same state and the same records"

find "$prefix" -printf '%p %s %T@\n' | sort >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the game wrote under the prefix"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"

cmake -P "$here/../../dist/uninstall.cmake" "$scratch/manifest" >/dev/null || fail "the uninstall failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left: $left"
[ -f "$records" ] || fail "the uninstall took the player's records"
echo "installed, played to a record, uninstalled"
