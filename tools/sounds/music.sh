# Music_Salon: render three copies of the loop and keep the middle one, whose
# start already rings with the tails of the copy before it. Its first 10 ms
# fade in from the start of the third copy, the true continuation of the
# middle copy's last sample, so the wrap from end to start has no step at all.
# Sourced by make-sounds.sh.

loop_seconds=$(python3 "$here/salon_loop.py" "$work/salon.mid" 3)
render "$work/salon.mid" "$work/salon_full.wav"
n=$(awk -v s="$loop_seconds" 'BEGIN { printf "%d", s * 44100 }')
xf=441
"${SOX[@]}" "$work/salon_full.wav" "$work/salon_next.wav" trim "$((2 * n))s" "${xf}s" fade t 0 "${xf}s" "${xf}s"
"${SOX[@]}" "$work/salon_full.wav" "$work/salon_head.wav" trim "${n}s" "${xf}s" fade t "${xf}s"
"${SOX[@]}" "$work/salon_full.wav" "$work/salon_body.wav" trim "$((n + xf))s" "$((n - xf))s"
"${SOX[@]}" -m -v 1 "$work/salon_next.wav" -v 1 "$work/salon_head.wav" "$work/salon_join.wav"
"${SOX[@]}" "$work/salon_join.wav" "$work/salon_body.wav" -b 16 "$work/salon.wav" gain -n -6
oggenc -Q -q 3 -s 1 -o "$out/Music_Salon.ogg" "$work/salon.wav"
