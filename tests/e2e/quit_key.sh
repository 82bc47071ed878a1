#!/bin/bash
# quit_key.sh GAME: the game opens its window with the caption "Zumbra3!", and "[" ends it with
# status 0.
set -u
game=$1
. "$(dirname "$0")/../../scripts/lib/xvfb-session.sh"
start_xvfb || exit 1
start_game "$game" || exit 1
point 320 240 || exit 1
sleep 0.2
quit_game || exit 1
