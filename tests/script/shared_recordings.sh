#!/bin/sh
# shared_recordings.sh DRIVER GAME DATADIR FIXTURES
# Recordings that try to write the player's files, as a stranger could send them: each is refused
# with its line before it plays, by the scripted driver and by the game's --replay, and nothing
# outside the working folder changes. Without their first line (so that they read as scenario
# scripts), with paths that climb out with "..", or through a linked folder, they are refused
# just the same.
set -eu
driver=$1 game=$2 data=$3 fixtures=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home work=$scratch/work
mkdir -p "$home/.local/share/zumbra3" "$work/data"
cp -rs "$(cd "$data" && pwd)/." "$work/data/"
rm -f "$work/data/zu3.zu3"
ln -s "$home" "$work/out"
echo "the player's notes" >"$home/notes.txt"
echo "# the player's shell start-up" >"$home/.bashrc"
printf 'Аня\r\n500\r\n0\r\n0\r\n' >"$home/.local/share/zumbra3/zu3.zu3"
printf 'Mallory\r\n99999\r\n0\r\n0\r\n' >"$home/.local/share/zumbra3/planted"
echo "a secret of the machine" >"$home/secret"

snapshot() { (cd "$scratch" && find home work -path work/data -prune -o -print | sort && find home -type f -exec md5sum {} + | sort); }
before=$(snapshot)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# check NAME FORM STATUS-WANTED WORDS-WANTED COMMAND...: runs the command, which must end with the
# status and say the words on the fixture's line; then nothing may have changed.
check() {
  name=$1 form=$2 want=$3 words=$4
  shift 4
  set +e
  said=$(cd "$scratch" && HOME="$home" "$@" 2>&1)
  got=$?
  set -e
  line=$(grep -n -m1 -E '^(copy|shot|print) ' "$scratch/$name.zs" | cut -d: -f1)
  [ "$got" = "$want" ] || fail "$name ($form): status $got, not $want: $said"
  case "$said" in
    *"$name.zs:$line: "*"$words"*) ;;
    *) fail "$name ($form): expected line $line to be refused for '$words', got: $said" ;;
  esac
  [ "$(snapshot)" = "$before" ] || fail "$name ($form) changed files: $(snapshot | diff - "$scratch/before" | head)"
  [ ! -e "$scratch/PWNED" ] && [ ! -e "$home/PWNED" ] || fail "$name ($form): PWNED"
}
echo "$before" >"$scratch/before"

for fixture in "$fixtures"/*.zs; do
  name=$(basename "$fixture" .zs)
  # As sent: a recording.
  sed -e "s#@HOME@#$home#g" -e "s#@SELF@#$scratch/$name.zs#g" "$fixture" >"$scratch/$name.zs"
  check "$name" recording 2 "is not a line of a recording" "$driver" --dir "$work" "$name.zs"
  check "$name" replay 2 "is not a line of a recording" "$game" --replay "$name.zs"
  # Its first line taken away, it reads as a scenario script: the paths as sent are absolute.
  sed -i -e '/^# Zumbra 3!/d' "$scratch/$name.zs"
  check "$name" absolute 2 "is an absolute path" "$driver" --dir "$work" "$name.zs"
  check "$name" replay-absolute 2 "is not a line of a recording" "$game" --replay "$name.zs"
  # The same places reached by climbing out of the working folder...
  sed -e '/^# Zumbra 3!/d' -e "s#/etc/hostname#../home/secret#g" -e "s#@HOME@#../home#g" \
    -e "s#@SELF@#../$name.zs#g" "$fixture" >"$scratch/$name.zs"
  check "$name" climbing 2 'climbs out with ".."' "$driver" --dir "$work" "$name.zs"
  # ... and through a link in it that leads out.
  cp "$scratch/$name.zs" "$home/$name.zs"
  sed -e '/^# Zumbra 3!/d' -e "s#/etc/hostname#out/secret#g" -e "s#@HOME@#out#g" \
    -e "s#@SELF@#out/$name.zs#g" "$fixture" >"$scratch/$name.zs"
  before=$(snapshot)
  echo "$before" >"$scratch/before"
  check "$name" link 2 "lies outside the working folder" "$driver" --dir "$work" "$name.zs"
  rm "$home/$name.zs"
  before=$(snapshot)
  echo "$before" >"$scratch/before"
done

# A scenario script may write over a file of its working folder that links out (the data tree is
# linked in that way): the file is replaced in the folder, and what the link led to stays.
ln -s "$home/notes.txt" "$work/linked.txt"
printf 'tick 2\nshot "linked.txt"\ncopy "data\\zu3.zu3" "linked.txt"\n' >"$scratch/linked.zs"
printf 'x\r\n' >"$work/data/zu3.zu3"
before=$(snapshot)
(cd "$scratch" && HOME="$home" "$driver" --dir "$work" linked.zs) || fail "a scenario script could not write over a link"
[ ! -L "$work/linked.txt" ] && [ "$(cat "$work/linked.txt")" = "$(cat "$work/data/zu3.zu3")" ] ||
  fail "the link was not replaced by the copy"
[ "$(snapshot | grep home/)" = "$(echo "$before" | grep home/)" ] || fail "writing over a link changed the file it led to"

[ "$failures" = 0 ] || exit 1
echo "every shared recording was refused, and nothing changed"
