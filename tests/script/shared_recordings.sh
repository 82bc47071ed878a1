#!/bin/sh
# shared_recordings.sh DRIVER GAME DATADIR FIXTURES
# Recordings that try to write the player's files, as a stranger could send them: each is refused
# with its line before it plays, by the scripted driver and by the game's --replay, and nothing
# outside the working folder changes. Without their first line (so that they read as scenario
# scripts), with paths that climb out with "..", or through a linked folder, they are refused
# just the same. Checked with --recording, as the README says, a file without its first line is
# a recording all the same; played as a scenario script, it writes over no file that was there
# before it began.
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

# A file sent as a recording, its first line taken away, checked as the README says, in the
# folder that holds the program and the build's files: it plays as a recording all the same, and
# refuses the lines that write.
printf '#!/bin/sh\n' >"$work/zumbra3"
printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\n' "$work" >"$work/CMakeCache.txt"
printf 'pass 16 16\nshot "zumbra3"\ncopy "data/menu/au.bmp" "CMakeCache.txt"\n' >"$scratch/sent.zs"
before=$(snapshot)
echo "$before" >"$scratch/before"
kept=$(cd "$work" && md5sum zumbra3 CMakeCache.txt)
check sent recording 2 "is not a line of a recording" "$driver" --recording --dir "$work" sent.zs
# Played as a scenario script, it still writes over nothing that was there before it began: a
# link that leads out, the program, the build's cache; the files it made itself it may write again.
ln -s "$home/notes.txt" "$work/linked.txt"
for target in zumbra3 CMakeCache.txt linked.txt; do
  for line in "shot \"$target\"" "copy \"data/menu/au.bmp\" \"$target\""; do
    printf 'tick 30\n%s\n' "$line" >"$scratch/over.zs"
    before=$(snapshot)
    echo "$before" >"$scratch/before"
    set +e
    said=$(cd "$scratch" && HOME="$home" "$driver" --dir "$work" over.zs 2>&1)
    got=$?
    set -e
    [ "$got" = 2 ] || fail "$line: status $got, not 2: $said"
    case "$said" in
      *"over.zs:2: \"$target\" was there before the script began"*) ;;
      *) fail "$line: expected it refused for being there before, got: $said" ;;
    esac
    [ "$(snapshot)" = "$before" ] || fail "$line changed files"
  done
done
[ "$(cd "$work" && md5sum zumbra3 CMakeCache.txt)" = "$kept" ] || fail "the program or the build's cache changed"
[ -L "$work/linked.txt" ] || fail "the link was replaced"
printf 'tick 30\nshot "made.png"\nshot "made.png"\ncopy "data/menu/au.bmp" "made.png"\n' >"$scratch/own.zs"
(cd "$scratch" && HOME="$home" "$driver" --dir "$work" own.zs) || fail "a script could not write again over a file it made"
cmp -s "$work/made.png" "$work/data/menu/au.bmp" || fail "the file the script made was not written again"

[ "$failures" = 0 ] || exit 1
echo "every shared recording was refused, and nothing changed"
