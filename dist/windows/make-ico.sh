#!/bin/sh
# make-ico.sh ICO PNG...: the Windows icon file ICO holding each square PNG as one of its images,
# stored as PNG (which every Windows since Vista reads at any size), smallest first.
set -eu
ico=$1
shift

# le16 N, le32 N: N as little-endian bytes.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# PNG's width: four big-endian bytes at offset 16, in the IHDR chunk that always comes first.
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

tmp=$ico.tmp
{
  le16 0; le16 1; le16 $#
  offset=$((6 + 16 * $#))
  for png; do
    size=$(png_width "$png")
    [ "$size" -ge 1 ] && [ "$size" -le 256 ] || { echo "make-ico.sh: $png is $size pixels wide" >&2; exit 1; }
    bytes=$(wc -c <"$png")
    # 256 is written as 0; no palette; one plane of 32 bits a pixel.
    printf "\\$(printf %03o $((size & 255)))\\$(printf %03o $((size & 255)))\\000\\000"
    le16 1; le16 32; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  cat "$@"
} >"$tmp"
mv "$tmp" "$ico"
