#!/bin/sh
# check-install-tree.sh CMAKE DIST_BUILD_DIR PREFIX DATADIR: installs this folder's files under
# PREFIX as `cmake --install` would, and checks that they find each other there: the metainfo its
# desktop entry (appstreamcli), the desktop entry its icon in every size, each PNG at its size.
set -eu
cmake=$1 dist=$2 prefix=$3 datadir=$4
rm -rf "$prefix"
"$cmake" -DCMAKE_INSTALL_PREFIX="$prefix" -P "$dist/cmake_install.cmake" >/dev/null

appstreamcli validate-tree --no-net "$prefix"

# png_side FILE: the width and height a PNG's header gives, as "WxH".
png_side() {
  w=$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n')
  h=$(od -An -tx1 -j20 -N4 "$1" | tr -d ' \n')
  echo "$((0x$w))x$((0x$h))"
}

status=0
entry=$(ls "$prefix/$datadir"/applications/*.desktop)
icon=$(sed -n 's/^Icon=//p' "$entry")
icons=$prefix/$datadir/icons/hicolor
for size in 48x48 64x64 128x128 256x256; do
  if [ ! -f "$icons/$size/apps/$icon.png" ]; then
    echo "FAIL: $(basename "$entry") names the icon '$icon', but there is no $size/apps/$icon.png" >&2
    status=1
  elif [ "$(png_side "$icons/$size/apps/$icon.png")" != "$size" ]; then
    echo "FAIL: $size/apps/$icon.png is $(png_side "$icons/$size/apps/$icon.png")" >&2
    status=1
  fi
done
if [ ! -s "$icons/scalable/apps/$icon.svg" ]; then
  echo "FAIL: there is no scalable/apps/$icon.svg" >&2
  status=1
fi
exit $status
