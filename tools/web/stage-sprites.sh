#!/usr/bin/env bash
# The sprites for the page: the native build's PNGs as they are, since the
# art build already packs them with a palette where the art allows
# (tools/pack-sprite.sh); quantising them again would only lose more. Only
# sprites changed since the last run are copied again, and sprites the
# native build no longer makes are removed.
#   stage-sprites.sh FROM TO
set -euo pipefail
from="$1" to="$2"
mkdir -p "$to"
for old in "$to"/*.png; do
    [ -e "$old" ] && [ ! -e "$from/$(basename "$old")" ] && rm -f "$old"
done
changed=0
for png in "$from"/*.png; do
    out="$to/$(basename "$png")"
    if [ "$png" -nt "$out" ]; then
        cp -p "$png" "$out"
        changed=$((changed + 1))
    fi
done
[ "$changed" -gt 0 ] && echo "web: staged $changed sprites"
exit 0
