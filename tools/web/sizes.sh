#!/usr/bin/env bash
# The page's download: each file as served and gzip-compressed (what a
# server that compresses, or sends the site's .gz copies, sends), the total.
set -euo pipefail
site="$1"
gz() { gzip -9 -c "$1" | wc -c; }
total=0
printf '%-28s %10s %10s\n' file bytes gzip
while IFS= read -r f; do
    raw=$(stat -c %s "$f")
    packed=$(gz "$f")
    total=$((total + packed))
    printf '%-28s %10d %10d\n' "${f#"$site"/}" "$raw" "$packed"
done < <(find "$site" -type f ! -name '*.gz' | sort)
awk -v t="$total" 'BEGIN { printf "%-28s %10s %10d (%.2f MB)\n", "total", "", t, t / 1048576 }'
