#!/usr/bin/env bash
# The page's download: each file as served, gzip- and brotli-compressed
# (what a server that compresses, or sends the site's .gz or .br copies,
# sends), the totals.
set -euo pipefail
site="$1"
gz() { gzip -9 -c "$1" | wc -c; }
br() { brotli -q 11 -c "$1" | wc -c; }
total=0 total_br=0
printf '%-28s %10s %10s %10s\n' file bytes gzip brotli
while IFS= read -r f; do
    raw=$(stat -c %s "$f")
    packed=$(gz "$f")
    small=$(br "$f")
    total=$((total + packed)) total_br=$((total_br + small))
    printf '%-28s %10d %10d %10d\n' "${f#"$site"/}" "$raw" "$packed" "$small"
done < <(find "$site" -type f ! -name '*.gz' ! -name '*.br' | sort)
awk -v t="$total" -v b="$total_br" 'BEGIN { printf "%-28s %10s %10d %10d (%.2f / %.2f MB)\n", "total", "", t, b, t / 1048576, b / 1048576 }'
