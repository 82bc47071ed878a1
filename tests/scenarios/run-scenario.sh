#!/bin/sh
# run-scenario.sh DRIVER SCRIPT WORKDIR DATADIR [RUNNER...]
# Runs one scenario script in a fresh working folder: the data tree linked in, the script's
# fixture folder (SCRIPT without .zs, plus .fixture) copied over it; paths listed in the
# fixture's REMOVE file are moved aside into removed/. RUNNER, when given, is the command that
# starts a driver built for another system (scripts/wine-run and its DLL folder for Windows).
set -eu
driver=$1 script=$2 work=$3 data=$4
shift 4
rm -rf "$work"
mkdir -p "$work/data"
if [ -d "$data" ]; then
  cp -rs "$(cd "$data" && pwd)/." "$work/data/"
  rm -f "$work/data/zu3.zu3"
fi
fixture="${script%.zs}.fixture"
if [ -d "$fixture" ]; then
  cp -r --remove-destination "$fixture/." "$work/"
  # A fixture takes files away by listing them, one path a line, in REMOVE; they wait under
  # removed/ for a script that puts them back.
  if [ -f "$work/REMOVE" ]; then
    while IFS= read -r path; do
      [ -n "$path" ] || continue
      mkdir -p "$work/removed/$(dirname "$path")"
      mv "$work/$path" "$work/removed/$path"
    done < "$work/REMOVE"
    rm -f "$work/REMOVE"
  fi
fi
# A script that shows the driver refusing something says so in a line "# the driver exits with N";
# it passes when the driver ends with that status.
want=$(sed -n 's/^# the driver exits with \([0-9]*\).*/\1/p' "$script" | head -n 1)
if [ -z "$want" ]; then
  exec "$@" "$driver" --dir "$work" "$script"
fi
set +e
"$@" "$driver" --dir "$work" "$script"
got=$?
[ "$got" = "$want" ] && exit 0
echo "the driver exited with $got, not $want" >&2
exit 1
