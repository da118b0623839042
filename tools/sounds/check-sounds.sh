#!/usr/bin/env bash
# Prints length, peak and RMS of every sound, and for the music how far apart
# its last and first samples are (a loop clicks when that step is large).
# Fails when a file is silent or clipped.
# Usage: tools/sounds/check-sounds.sh [DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$here/../../assets/sounds}
status=0
printf "%-16s %8s %8s %8s\n" sound seconds "peak dB" "RMS dB"
for f in "$dir"/*.wav "$dir"/*.ogg; do
  read -r seconds peak rms < <(sox "$f" -n stats 2>&1 |
    awk '/^Length s/ { l = $3 } /^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { print l, p, r }')
  printf "%-16s %8s %8s %8s\n" "$(basename "${f%.*}")" "$seconds" "$peak" "$rms"
  if awk -v p="$peak" -v r="$rms" 'BEGIN { exit !(p >= -0.1 || r < -60) }'; then
    echo "  ^ clipped or silent" >&2
    status=1
  fi
done
for f in "$dir"/*.ogg; do
  # Each channel's last and first sample, then the typical step between neighbours.
  sox "$f" -t f32 - | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
s = struct.unpack("<%df" % (len(data) // 4), data)
left, right = s[0::2], s[1::2]
for name, c in (("left", left), ("right", right)):
    step = sum(abs(c[i + 1] - c[i]) for i in range(len(c) - 1)) / (len(c) - 1)
    print("  %s %s: last %+.4f first %+.4f wrap step %.4f, mean step %.4f"
          % (sys.argv[1], name, c[-1], c[0], abs(c[0] - c[-1]), step))
' "$(basename "$f")"
done
exit $status
