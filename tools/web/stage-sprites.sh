#!/usr/bin/env bash
# The sprites for the page: the native build's PNGs quantised to 256
# colours with alpha (pngquant, dithered), which makes them about a third of
# their size; the page is fetched over a phone's network, a desktop reads
# its sprites from disk. A sprite pngquant cannot keep within its quality
# range is copied as it is. Only sprites changed since the last run are
# quantised again.
#   stage-sprites.sh FROM TO
set -euo pipefail
from="$1" to="$2"
jobs="${JOBS:-$(nproc)}"
mkdir -p "$to"
for old in "$to"/*.png; do
    [ -e "$old" ] && [ ! -e "$from/$(basename "$old")" ] && rm -f "$old"
done
changed=()
for png in "$from"/*.png; do
    [ "$png" -nt "$to/$(basename "$png")" ] && changed+=("$png")
done
[ ${#changed[@]} -eq 0 ] && exit 0
echo "web: quantising ${#changed[@]} sprites"
export to
printf '%s\0' "${changed[@]}" | xargs -0 -P "$jobs" -n 8 sh -c '
    for png; do
        out="$to/$(basename "$png")"
        pngquant --quality=70-95 --speed 3 --strip --force --output "$out" -- "$png" 2>/dev/null ||
            cp "$png" "$out"
        touch -r "$png" "$out"
    done' sh
