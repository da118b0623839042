# Shared helpers for the sox recipes; sourced by make-sounds.sh.
# Intermediate files are 32-bit float so layers can be mixed without clipping;
# -R seeds sox's noise generators so every run writes the same files.

SOX=(sox -R -V1)
MONO=(-c 1 -b 32 -e floating-point)

# gen OUT SOX-EFFECTS...: synthesise from nothing (usually `synth ...` first).
# The input takes one channel per synth voice, so partials are mixed with remix.
gen() {
  local out=$1
  shift
  "${SOX[@]}" -r 44100 -n "${MONO[@]}" "$work/$out.wav" "$@"
}

# later NAME SECONDS: NAME delayed, as a pipe input for mix.
later() {
  echo "|${SOX[*]} $work/$1.wav -p pad $2"
}

# mix OUT INPUT... [-- EFFECTS...]: sum the inputs (names or `later` pipes).
mix() {
  local out=$1 inputs=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    case $1 in
      "|"*) inputs+=("$1") ;;
      *) inputs+=("$work/$1.wav") ;;
    esac
    shift
  done
  [ $# -gt 0 ] && shift
  "${SOX[@]}" -m "${inputs[@]}" "$work/$out.wav" "$@"
}

# shape OUT IN EFFECTS...: run effects over an existing layer.
shape() {
  local out=$1 in=$2
  shift 2
  "${SOX[@]}" "$work/$in.wav" "$work/$out.wav" "$@"
}
