#!/usr/bin/env bash
# Regenerates every file in assets/sounds: sox for the noises and clicks,
# fluidsynth with the FluidR3_GM soundfont for the music and the jingles.
# Only needed to change a sound; the game ships the committed results.
# Needs (Debian): sox libsox-fmt-all fluidsynth fluid-soundfont-gm vorbis-tools python3
# Usage: tools/sounds/make-sounds.sh [OUTDIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../assets/sounds}
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
for tool in sox fluidsynth oggenc python3; do
  command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing" >&2; exit 1; }
done
[ -f "$soundfont" ] || { echo "make-sounds: no soundfont at $soundfont" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PYTHONDONTWRITEBYTECODE=1

source "$here/kit.sh"

# Effects start at a peak of -3 dB; any that is still louder than this
# (K-weighted short-term RMS, dBFS) is turned down to it, so a long hiss does
# not drown a short click.
LOUDEST=-14
EFFECTS=(
  Button_Sound1 Button_Sound2 Button_Sound3 Entry_Sound PopUp_Sound
  Spray_Sound Soap_Rub Cream_Sound Pimple_Remove Clean_Sound Crack_Clean Down_Sound Up_Sound
  Win_Sound1 Win_Sound2 Win_Sound3 Win_Sound4 Win_Sound5
  Right_Sound Wrong_Sound Camera_Sound Level_Win Sparkle_Sound
)

# render MID WAV: fluidsynth to a float stereo file.
render() {
  fluidsynth -ni -q -g 0.5 -r 44100 -T wav -O float -F "$2" "$soundfont" "$1" >/dev/null
}

# loudness WAV: the loudest 100 ms of WAV after an approximate K-weighting.
loudness() {
  "${SOX[@]}" "$1" -t f32 - highpass 60 treble 4 1700 | python3 "$here/loudness.py"
}

# finish NAME: level the raw effect and write it as 16-bit WAV.
finish() {
  local raw=$work/$1.wav peaked=$work/$1.peaked.wav
  "${SOX[@]}" "$raw" "$peaked" gain -n -3
  local trim
  trim=$(awk -v l="$(loudness "$peaked")" -v cap=$LOUDEST 'BEGIN { print (l > cap) ? cap - l : 0 }')
  "${SOX[@]}" "$peaked" -b 16 "$out/$1.wav" gain "$trim"
}

source "$here/interface.sh"
source "$here/spa.sh"
source "$here/feedback.sh"

mkdir "$work/midi"
python3 "$here/jingles.py" "$work/midi" >"$work/jingles.txt"
while read -r name keep; do
  render "$work/midi/$name.mid" "$work/$name.stereo.wav"
  "${SOX[@]}" "$work/$name.stereo.wav" "${MONO[@]}" "$work/$name.wav" remix - trim 0 "$keep" fade t 0 "$keep" 0.3
done <"$work/jingles.txt"

for name in "${EFFECTS[@]}"; do
  finish "$name"
done

source "$here/music.sh"
