#!/bin/sh
# records-elsewhere.sh DRIVER WORKDIR DATADIR [RUNNER...]
# The records kept with --records in a folder named in the player's letters, inside a working
# folder named so too: a game played to a new record saves the table there (in the records'
# own Cyrillic code page) and nowhere else, and a second program reads it back from there. RUNNER
# is as for run-scenario.sh.
set -eu
driver=$1 work=$2 data=$3
shift 3
# The letters of the names pass through the command line and the file system as UTF-8.
LC_ALL=C.UTF-8
export LC_ALL
rm -rf "$work"
home="$work/Игрок Ёжиков"
records="$home/Рекорды/zu3.zu3"
mkdir -p "$home/data" "$home/Рекорды"
cp -rs "$(cd "$data" && pwd)/." "$home/data/"
rm -f "$home/data/zu3.zu3"

# 40 hits and no miss beat the fourth score: the name goes in at place 4.
cat >"$home/сыграть.zs" <<'SCRIPT'
table 1 "Аня" 500 1 2
table 2 "Боря" 400 3 4
table 3 "Вика" 400 5 6
table 4 "Гоша" 300 7 8
tick 30
click 400 150
tick 30
expect CurScreen == 1
set Hits 40
set Misses 0
set NextScreen 15
tick 2
expect Form1.Visible == 1
expect Form1.NewPlace == 4
type "Вася"
key enter
expect Form1.Visible == 0
expect RecordNames[4] == "Вася"
SCRIPT
# A new program, no table of its own: it finds the saved one.
cat >"$home/прочитать.zs" <<'SCRIPT'
tick 30
expect RecordNames[3] == "Вика"
expect RecordNames[4] == "Вася"
expect RecordScores[4] == 400
expect RecordNames[5] == "Гоша"
expect RecordSpareA[4] == 7
SCRIPT

"$@" "$driver" --dir "$home" --records "$records" "$home/сыграть.zs"
[ -f "$records" ] || { echo "no records file in $records" >&2; exit 1; }
[ ! -e "$home/data/zu3.zu3" ] || { echo "the records went into the data folder as well" >&2; exit 1; }
# "Вася" as the records file keeps its names, in Windows-1251.
LC_ALL=C grep -q "$(printf '\302\340\361\377\r')" "$records" || { echo "no \"Вася\" in Windows-1251 in $records" >&2; exit 1; }
"$@" "$driver" --dir "$home" --records "$records" "$home/прочитать.zs"
