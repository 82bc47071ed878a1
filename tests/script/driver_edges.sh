#!/bin/sh
# driver_edges.sh DRIVER DATADIR
# The driver at the edges of its own command line and of the machine: an empty path is refused
# with a line and status 2 (never an abort), and a replay whose scratch table cannot be written (a
# temporary folder that is full) says why and leaves nothing behind in that folder.
set -u
driver=$1 data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
printf '# Zumbra 3! 1.0.0 recording.\ntable 1 "Аня" 500 0 0\npass 16\n' >"$scratch/game.zs"

# expect NAME STATUS WORDS COMMAND...: the command ends with STATUS and says WORDS.
expect() {
  name=$1 want=$2 words=$3
  shift 3
  said=$("$@" 2>&1)
  got=$?
  [ "$got" = "$want" ] || fail "$name: status $got, not $want: $said"
  case "$said" in
    *"$words"*) ;;
    *) fail "$name: expected '$words', got: $said" ;;
  esac
}

expect "an empty script" 2 "an empty path" "$driver" ""
expect "an empty records file" 2 "an empty path" "$driver" --records "" "$scratch/game.zs"
expect "an empty folder" 2 "an empty path" "$driver" --dir "" "$scratch/game.zs"

# A full disk, as a write sees it: no byte may be written to any file (the shell's own output
# goes to a pipe, which has no such bound).
mkdir "$scratch/tmp"
expect "a full temporary folder" 2 "cannot write the table" \
  sh -c 'ulimit -f 0 && trap "" XFSZ && TMPDIR="$1" exec "$2" --dir "$3" "$4"' sh "$scratch/tmp" "$driver" \
  "$(dirname "$data")" "$scratch/game.zs"
left=$(ls -A "$scratch/tmp")
[ -z "$left" ] || fail "a replay that could not write its table left $left behind"

[ "$failures" = 0 ] || exit 1
echo "every edge was met with a line and nothing left behind"
