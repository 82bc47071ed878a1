#!/bin/bash
# windows_end_session.sh WINE-RUN DLLS GAME WINE: the Windows game under Wine (WINE is its loader,
# /usr/lib/wine/wine64 on Debian; WINE-RUN and DLLS run the build's programs), in a Wine prefix of its
# own, ends with status 0 when the session ends (Wine's `wineboot --end-session` asks every window
# of the session, as logging off does), and when its window is closed from the window manager, as
# SIGTERM and closing the window end the Linux game.
set -u
wine_run=$1 dlls=$2 game=$3 wine=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb-session.sh"
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
trap 'cleanup; "$(dirname "$wine")/wineserver" -k 2>/dev/null; rm -rf "$scratch"' EXIT

start_xvfb || exit 1
start_window_manager || exit 1
# The prefix is made before the game starts, so that the game's window comes within the wait.
"$wine_run" "$dlls" wineboot -i >/dev/null 2>&1

start_game "$wine_run" "$dlls" "$game" --windowed || exit 1
"$wine" wineboot --end-session >/dev/null 2>&1
ended_cleanly 30 "the session's end" || exit 1

start_game "$wine_run" "$dlls" "$game" --windowed || exit 1
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
ended_cleanly 30 "closing the window" || exit 1
