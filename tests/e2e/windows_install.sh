#!/bin/bash
# windows_install.sh INSTALLER WINE SHOTDIR [SERVER [PREFIX]]: the Windows game as a player gets it, under
# Wine (WINE is its loader, /usr/lib/wine/wine64 on Debian) on Xvfb with openbox, in a fresh Wine
# prefix (PREFIX, or one made for the run and removed with it). The zip beside the installer,
# unpacked, starts from another folder and comes up to its menu. The installer installs without a
# word into a folder named with /D=; "Apps & features" has the game's entry with every value it
# shows; the Start menu's "Zumbra 3!" leads to the game in that folder and starts it there. The menu
# comes up (its screenshot is left in SHOTDIR/windows-menu.png); a game played with the mouse to a
# new record (one zumbra shot, ten let go, a name typed) puts the table in the player's
# %APPDATA%\zumbra3\zu3.zu3 and nothing into the game's folder; with SERVER (zumbra3-server of a
# Linux build, its data beside it) on 127.0.0.1 and named as the online table in the player's
# %APPDATA%\zumbra3\zumbra3.conf, the record is in the online table too, as the game played it
# (the server replays the Windows game's recording); "[" ends the game with status 0;
# the uninstaller, started as the entry's quiet uninstall line says, takes the game, its shortcut
# and its entry away and leaves the records.
set -u
installer=$(realpath "$1") wine=$2 shots=$3 server=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
export XVFB_SCREEN=800x600x24 # play is 800x600: one screen pixel per pixel of the field
. "$here/../../scripts/lib/xvfb-session.sh"
. "$here/play-to-record.sh"
. "$here/online-server.sh"

export WINEPREFIX=${5:-$scratch/prefix} WINEDEBUG=-all
# No menu entries or icons for the desktop outside the prefix, no offer to fetch .NET or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export HOME=$scratch/home
mkdir -p "$HOME" "$shots"
wineserver=$(dirname "$wine")/wineserver
trap 'stop_online_server; cleanup; "$wineserver" -k 2>/dev/null; rm -rf "$scratch"' EXIT

# win_path WINDOWS_PATH: where Wine keeps it on this machine.
win_path() { "$wine" winepath -u "$1" 2>/dev/null; }
# win_env NAME: a variable of the Windows environment.
win_env() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
# wait_wine SECONDS: waits until every program of the prefix has ended (an uninstaller carries on
# from a copy of itself after the program started has ended).
wait_wine() { timeout "$1" "$wineserver" -w; }

# lnk_strings LNK: the target's path and the working folder of a shell link, one a line, as
# written in its LinkInfo and StringData (the .lnk format Windows documents).
lnk_strings() {
  local -a b
  read -ra b <<<"$(od -An -tu1 -v "$1" | tr -s ' \n' '  ')"
  u16() { echo $((b[$1] + b[$1 + 1] * 256)); }
  u32() { echo $(($(u16 "$1") + $(u16 $(($1 + 2))) * 65536)); }
  local flags at info base end count
  flags=$(u32 20) at=76
  ((flags & 1)) && at=$((at + 2 + $(u16 $at)))
  ((flags & 2)) || return 1
  info=$at base=$((at + $(u32 $((at + 16)))))
  for ((end = base; b[end] != 0; end++)); do :; done
  dd if="$1" bs=1 skip=$base count=$((end - base)) 2>/dev/null
  echo
  at=$((info + $(u32 $info)))
  # Name and relative path come before the working folder, when there.
  for bit in 4 8; do ((flags & bit)) && at=$((at + 2 + 2 * $(u16 $at))); done
  ((flags & 16)) || return 1
  count=$(u16 $at)
  dd if="$1" bs=1 skip=$((at + 2)) count=$((2 * count)) 2>/dev/null | iconv -f UTF-16LE -t UTF-8
  echo
}

start_xvfb || exit 1
start_window_manager || exit 1
"$wine" wineboot -i >/dev/null 2>&1 || fail "Wine could not make its prefix"
wait_wine 120 || fail "Wine did not finish making its prefix"

appdata=$(win_env APPDATA)
[ -n "$appdata" ] || fail "Wine has no APPDATA"
records=$(win_path "$appdata\\zumbra3\\zu3.zu3")
[ ! -e "$records" ] || fail "the prefix already holds records: $records"

# The zip beside the installer, unpacked and started from another folder: the game finds its data
# and its DLLs beside itself, comes up to the menu, and "[" ends it having written nothing there.
zip=${installer%-setup.exe}-win64.zip
unzip -q "$zip" -d "$WINEPREFIX/drive_c/Unpacked" || fail "the zip $zip could not be unpacked"
unpacked=$(echo "$WINEPREFIX/drive_c/Unpacked"/zumbra3-*)
find "$unpacked" -printf '%p %s %T@\n' | sort >"$scratch/before"
cd "$HOME" || exit 1
start_game "$wine" "$unpacked/zumbra3.exe" || exit 1
point 790 590 || exit 1
wait_pixel 700 440 231 84 82 60 || exit 1
quit_game || exit 1
find "$unpacked" -printf '%p %s %T@\n' | sort >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the unpacked game wrote into its folder"
echo "the unpacked game came up to its menu from $(basename "$unpacked")"

folder='C:\Games\Zumbra 3'
# As typed at a prompt: /D= takes the rest of the line, spaces and all, unquoted (a program started
# with arguments from here would have them quoted).
(cd "$(dirname "$installer")" && "$wine" cmd /c "$(basename "$installer") /S /D=$folder") || fail "the installer failed"
wait_wine 60 || fail "the installer did not end"
installed=$(win_path "$folder")
[ -f "$installed/zumbra3.exe" ] && [ -d "$installed/data" ] && [ -f "$installed/uninstall.exe" ] ||
  fail "the game is not in $folder"
echo "installed into $folder: $(find "$installed" -type f | wc -l) files"

# "Apps & features": installed for this player alone, without asking for rights.
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zumbra3'
"$wine" reg query "$key" 2>/dev/null | tr -d '\r' >"$scratch/entry"
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$scratch/entry"; }
for name in DisplayName DisplayVersion DisplayIcon Publisher UninstallString QuietUninstallString InstallLocation \
  EstimatedSize NoModify NoRepair; do
  [ -n "$(value $name)" ] || fail "the entry in Apps & features has no $name: $(cat "$scratch/entry")"
done
[ "$(value DisplayName)" = "Zumbra 3!" ] || fail "the entry is named $(value DisplayName)"
[ "$(value InstallLocation)" = "$folder" ] || fail "the entry says the game is in $(value InstallLocation)"
[ "$(value NoModify)" = 0x1 ] && [ "$(value NoRepair)" = 0x1 ] || fail "the entry offers to modify or repair"
(($(value EstimatedSize) > 0)) || fail "the entry's size is $(value EstimatedSize)"

# The Start menu's shortcut: the game, started in its own folder.
link=$(win_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Zumbra 3!.lnk")
[ -f "$link" ] || fail "no Start menu shortcut $link"
{ read -r target && read -r start_in; } < <(lnk_strings "$link") || fail "the shortcut names no program and folder"
echo "the shortcut starts $target in $start_in"
[ "$target" = "$folder\\zumbra3.exe" ] || fail "the shortcut starts $target"
[ "$start_in" = "$folder" ] || fail "the shortcut starts the game in $start_in"

# The player's online table, in the settings file beside the records.
if [ -n "$server" ] && [ ! -x "$server" ]; then
  echo "no online table: $server is not built"
  server=""
fi
if [ -n "$server" ]; then
  start_online_server "$server" "$(dirname "$server")/data"
  settings=$(win_path "$appdata\\zumbra3\\zumbra3.conf")
  mkdir -p "$(dirname "$settings")"
  printf '# The online records table\r\nonline = %s\r\n' "$url" >"$settings"
  echo "the online table at $url, named in $appdata\\zumbra3\\zumbra3.conf"
fi

find "$installed" -printf '%p %s %T@\n' | sort >"$scratch/before"
cd "$(win_path "$start_in")" || fail "no folder $start_in"
start_game "$wine" "$target" || exit 1

# The menu, fully revealed (its last item, red, at 700, 440 on this screen), and not dark. The
# pointer waits in the corner, where it lifts no item.
point 790 590 || exit 1
wait_pixel 700 440 231 84 82 60 || exit 1
sleep 0.5
screen_ppm >"$scratch/menu.ppm"
pnmtopng "$scratch/menu.ppm" >"$shots/windows-menu.png" && echo "screenshot $shots/windows-menu.png"
brightness=$(ppmtopgm "$scratch/menu.ppm" | pamsumm -mean -brief | cut -d. -f1)
((brightness >= 40)) || fail "the menu is dark: mean brightness $brightness of 255"

play_to_record "$installed/data" Tester "$records" || exit 1
echo "record kept in $appdata\\zumbra3\\zu3.zu3: $(head -n 2 "$records" | tr -d '\r' | tr '\n' ' ')"
if [ -n "$server" ]; then
  await_online Tester "$(sed -n 2p "$records" | tr -d '\r')" || fail "the record is not in the online table: $(online_top)"
  echo "the online table: $(online_top | tr '\n' ';')"
fi
quit_game || exit 1

find "$installed" -printf '%p %s %T@\n' | sort >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the game wrote into its folder"

# The uninstall as "Apps & features" starts it, quietly.
quiet=$(value QuietUninstallString)
program=${quiet#\"} program=${program%%\"*}
read -ra switches <<<"${quiet##*\"}"
cd "$scratch" || exit 1
"$wine" "$program" "${switches[@]}" || fail "the uninstaller failed"
wait_wine 60 || fail "the uninstaller did not end"
[ ! -e "$installed" ] || fail "the uninstall left: $(find "$installed")"
[ ! -e "$link" ] || fail "the uninstall left the Start menu shortcut"
! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstall left the entry in Apps & features"
[ -f "$records" ] || fail "the uninstall took the player's records"
echo "installed, started from the Start menu's shortcut, played to a record, uninstalled"
