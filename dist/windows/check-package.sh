#!/bin/bash
# check-package.sh CMAKE OBJDUMP BUILD VERSION: makes the Windows packages from the build, as
# `make windows-package` does, and checks the zip as a player unpacks it: one folder,
# zumbra3-VERSION, holding the program with its resources, the DLLs it loads, the data, the fonts
# and the texts with Windows' line ends, and no records; beside it the installer. The installer
# itself is tried out under Wine by tests/e2e/windows_install.sh.
set -u
cmake=$1 objdump=$2 build=$3 version=$4
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --build "$build" --target windows-package >/dev/null || fail "the packages could not be made"
zip=$build/zumbra3-$version-win64.zip setup=$build/zumbra3-$version-setup.exe
[ -s "$setup" ] || fail "no installer $setup"
unzip -Z1 "$zip" >"$build/windows-package/zip-list" || fail "no zip $zip"
list=$build/windows-package/zip-list

outside=$(grep -v "^zumbra3-$version/" "$list")
[ -z "$outside" ] || fail "the zip holds entries outside zumbra3-$version/: $outside"
for file in zumbra3.exe SDL2.dll SDL2_mixer.dll SDL2_ttf.dll README.txt COPYRIGHT.txt data/menu/p1.bmp \
  data/levels/bk1.jpg data/Music/Zumbra3.wav; do
  grep -qx "zumbra3-$version/$file" "$list" || fail "the zip lacks $file"
done
grep -q "^zumbra3-$version/data/fonts/.*\.ttf$" "$list" || fail "the zip has no fonts"
! grep -qi 'zu3\.zu3' "$list" || fail "the zip holds a records file"

# Every DLL the program loads, and every DLL those load, is in the folder or is Windows' own.
folder=$build/windows-package/zumbra3-$version
imports() { "$objdump" -p "$1" | sed -n 's/^\tDLL Name: //p'; }
for file in "$folder"/zumbra3.exe "$folder"/*.dll; do
  for dll in $(imports "$file"); do
    [ -f "$folder/$dll" ] && continue
    case ${dll,,} in
      kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | ole32.dll | oleaut32.dll | imm32.dll | \
        winmm.dll | version.dll | setupapi.dll | msvcrt.dll | ws2_32.dll | shlwapi.dll | cfgmgr32.dll | dwmapi.dll | \
        hid.dll | uxtheme.dll | comdlg32.dll | ntdll.dll | shcore.dll | bcrypt.dll | crypt32.dll | userenv.dll | \
        dbghelp.dll | psapi.dll | winhttp.dll | api-ms-win-*) ;;
      *) fail "$(basename "$file") loads $dll, which is neither in the folder nor part of Windows" ;;
    esac
  done
done
# The program carries its resources: the version Explorer shows, and the manifest.
strings -el "$folder/zumbra3.exe" | grep -qx 'ProductName' || fail "zumbra3.exe has no version resource"
strings "$folder/zumbra3.exe" | grep -q '<activeCodePage' || fail "zumbra3.exe has no manifest"
for text in README.txt COPYRIGHT.txt; do
  [ "$(grep -c $'\r$' "$folder/$text")" = "$(wc -l <"$folder/$text")" ] || fail "$text has lines without CRLF"
done
echo "$(basename "$zip"): $(grep -vc '/$' "$list") files, $(stat -c %s "$zip") bytes;" \
  "$(basename "$setup"): $(stat -c %s "$setup") bytes; DLLs: $(cd "$folder" && echo *.dll)"
