# Feedback sounds synthesised with sox: a gentle wrong answer, the camera and
# a twinkle. The musical ones are MIDI (jingles.py). Sourced by make-sounds.sh.

# Wrong: two soft, low "uh-uh" pulses falling a tone; the low-pass keeps the
# buzz of the detuned saws from ever sounding harsh.
gen wrong_1 synth 0.18 sawtooth 262 sawtooth 266 remix 1v0.5,2v0.5 lowpass 900 lowpass 1100 fade h 0.015 0.18 0.09
gen wrong_2 synth 0.24 sawtooth 233 sawtooth 237 remix 1v0.5,2v0.5 lowpass 900 lowpass 1100 fade h 0.015 0.24 0.15
mix Wrong_Sound wrong_1 "$(later wrong_2 0.22)" -- pad 0 0.05 reverb 15 50 30

# Camera: the shutter opens with a small click, a whirr of the mechanism,
# then closes with a firmer click and a low thump.
gen cam_open synth 0.012 whitenoise fade h 0.0005 0.012 0.011 bandpass 2500 1500
gen cam_blade synth 0.015 sine 1200-400 fade h 0.001 fade l 0 0.015 0.014 gain -6
gen cam_whirr synth 0.07 whitenoise bandpass 5000 3000 tremolo 90 60 fade h 0.02 0.07 0.04 gain -18
gen cam_close synth 0.02 whitenoise fade h 0.0005 0.02 0.018 bandpass 3500 2000
gen cam_thump synth 0.035 sine 150 fade h 0.001 fade l 0 0.035 0.033 gain -6
mix Camera_Sound cam_open cam_blade "$(later cam_whirr 0.02)" "$(later cam_close 0.1)" "$(later cam_thump 0.1)" \
  -- pad 0 0.15 reverb 20 50 30

# Sparkle: six high pentatonic sines that shimmer and ring out in a small hall.
sparkle=(2093 2637 3136 2349 3520 4186)
starts=(0 0.06 0.11 0.17 0.22 0.3)
layers=()
for i in "${!sparkle[@]}"; do
  gen "twinkle_$i" synth 0.25 sine "${sparkle[$i]}" tremolo 20 40 fade h 0.004 fade l 0 0.25 0.24
  layers+=("$(later "twinkle_$i" "${starts[$i]}")")
done
mix Sparkle_Sound "${layers[@]}" -- pad 0 0.25 reverb 50 50 60
