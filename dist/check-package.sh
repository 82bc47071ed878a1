#!/bin/bash
# check-package.sh BUILD: makes the Debian package from the build, as `make package` does from its
# own, and checks it the way Debian does: lintian finds no error and no warning; it holds the
# program, the data and the desktop files, and no records; its dependencies were worked out.
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
}
deb=$(ls "$scratch"/zumbra3_*.deb) || fail "no package was made"

# Root runs lintian here as in CI; it says so, and that is all it says about it.
lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>&1 | grep -v 'running with root privileges'
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian found errors or warnings"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$scratch/files"
for file in ./usr/games/zumbra3 ./usr/share/games/zumbra3/menu/p1.bmp ./usr/share/games/zumbra3/Music/Zumbra3.wav \
  ./usr/share/applications/org.zumbra3.Zumbra3.desktop ./usr/share/metainfo/org.zumbra3.Zumbra3.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/zumbra3.svg ./usr/share/man/man6/zumbra3.6.gz \
  ./usr/share/doc/zumbra3/copyright; do
  grep -qx "$file" "$scratch/files" || fail "the package lacks $file"
done
! grep -qi 'zu3\.zu3' "$scratch/files" || fail "the package holds a records file"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libc6 fonts-dejavu-extra; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
echo "$(basename "$deb"): $(wc -l <"$scratch/files") entries; depends on $depends"
