#!/usr/bin/env bash
# pack-sprite.sh PNG: packs a built sprite in place. A palette of 256
# colours with alpha (pngquant, dithered) is under half the size of the
# lossless file and the eye cannot tell it on this art; a picture pngquant
# cannot keep within its quality floor (or a machine without pngquant)
# gets the lossless file, packed by optipng where it is installed.
set -euo pipefail
png="$1"
if command -v pngquant >/dev/null &&
    pngquant --quality=85-98 --speed 3 --strip --force --output "$png.quantised" -- "$png" 2>/dev/null; then
    mv -f "$png.quantised" "$png"
    exit 0
fi
rm -f "$png.quantised"
if command -v optipng >/dev/null; then
    optipng -quiet -o1 -strip all "$png"
fi
