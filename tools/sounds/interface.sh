# Interface sounds: button presses, a panel sliding in. Sourced by make-sounds.sh.

# A soft bubble pop: a quick downward sweep, rounded so it never snaps.
gen Button_Sound1 synth 0.08 sine 900-260 fade h 0.003 0.08 0.07 lowpass 3000 pad 0 0.06 reverb 15 50 20

# A small wooden click: two inharmonic partials that die fast, plus a breath of noise.
gen b2_body synth 0.06 sine 1480 sine 3900 remix 1v0.8,2v0.25 fade h 0.001 fade l 0 0.06 0.058
gen b2_tick synth 0.008 whitenoise fade h 0.0005 0.008 0.007 bandpass 2600 1500 gain -14
mix Button_Sound2 b2_body b2_tick -- lowpass 6000 pad 0 0.06 reverb 12 50 20

# A rising plip, like a drop landing: the upward answer to the bubble pop.
gen Button_Sound3 synth 0.07 sine 480-1150 fade h 0.004 0.07 0.05 bandpass 900 2k pad 0 0.06 reverb 15 50 20

# Swoosh: low noise ring-modulated by a sweeping sine is a band of noise that
# travels up with the panel; the rounded envelope keeps it airy.
gen entry_air synth 0.42 pinknoise lowpass 900
shape entry_band entry_air synth 0.42 sine amod 500/3500 highpass 300 lowpass 8000
gen entry_hiss synth 0.42 whitenoise highpass 4000 lowpass 10000 gain -34
mix Entry_Sound entry_band entry_hiss -- fade h 0.2 0.42 0.2 pad 0 0.1 reverb 20 50 30
