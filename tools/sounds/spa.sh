# Hand spa tool sounds. The looping ones can be cut off at any moment, so they
# fade in over tens of milliseconds instead of starting on a hit.
# Sourced by make-sounds.sh.

# bubble NAME FROM TO: one tiny wet blip rising in pitch.
bubble() {
  gen "$1" synth 0.04 sine "$2-$3" fade h 0.003 0.04 0.03
}

# Spray bottle: a pump hiss with a little droplet flutter and a softer tail.
gen spray_hiss synth 0.85 whitenoise highpass 2200 lowpass 9000 lowpass 9000 tremolo 38 18
gen spray_body synth 0.85 pinknoise bandpass 1400 1200 gain -10
mix Spray_Sound spray_hiss spray_body -- fade q 0.04 0.85 0.55

# Wet sponge: a stroking band of noise, a squishy low layer and small bubbles.
gen rub_stroke synth 1.2 pinknoise bandpass 1300 1200 tremolo 4.5 70
gen rub_squish synth 1.2 brownnoise bandpass 500 400 tremolo 9 60 gain -6
bubble rub_b1 420 1100
bubble rub_b2 560 1500
bubble rub_b3 380 900
mix rub_bubbles rub_b1 "$(later rub_b2 0.23)" "$(later rub_b3 0.41)" \
  "$(later rub_b1 0.62)" "$(later rub_b2 0.8)" "$(later rub_b3 0.97)" -- gain 4
mix Soap_Rub rub_stroke rub_squish rub_bubbles -- fade q 0.1 1.2 0.25

# Cream: the tube's squeeze is a low band of noise gliding up; a fast tremolo
# makes it gurgle, and a few low bubbles are the cream leaving the nozzle.
gen cream_air synth 0.9 brownnoise lowpass 300
shape cream_squeeze cream_air synth 0.9 sine amod 400/1100 highpass 250 lowpass 3000 tremolo 22 55
bubble cream_b1 300 750
bubble cream_b2 380 900
gen cream_wet synth 0.9 pinknoise bandpass 1500 1000 tremolo 30 80 gain -14
mix cream_plops "$(later cream_b1 0.3)" "$(later cream_b2 0.5)" "$(later cream_b1 0.66)" -- pad 0 0.1 trim 0 0.9
mix Cream_Sound cream_squeeze cream_wet cream_plops -- fade q 0.12 0.9 0.3

# Pimple: one tiny pop with a short wet tail.
gen pimple_pop synth 0.035 sine 1100-350 fade h 0.002 0.035 0.03
gen pimple_snap synth 0.008 whitenoise fade h 0.0005 0.008 0.007 bandpass 3000 1500 gain -12
gen pimple_wet synth 0.14 brownnoise lowpass 900 fade h 0.01 0.14 0.12 gain -16
mix Pimple_Remove pimple_pop pimple_snap "$(later pimple_wet 0.02)" -- pad 0 0.1 reverb 15 50 20

# Tissue wipe: two strokes of crinkly, paper-bright noise.
gen wipe_paper synth 0.5 whitenoise highpass 1200 lowpass 8000 tremolo 31 40 tremolo 13 30
shape wipe_one wipe_paper bandpass 3500 3000 fade h 0.15 0.5 0.3
shape wipe_two wipe_paper bandpass 4200 3000 fade h 0.15 0.5 0.3 gain -2
mix Clean_Sound wipe_one "$(later wipe_two 0.45)"

# Polishing: two scraping strokes, each with a small squeak that wobbles in pitch.
gen scrape synth 0.45 whitenoise bandpass 3000 1200 tremolo 35 60 fade h 0.06 0.45 0.2
gen squeak synth 0.3 sawtooth 1500/1900 bend 0.05,150,0.08 0.13,-200,0.08 highpass 800 lowpass 6000 fade h 0.05 0.3 0.12 gain -8
mix stroke scrape "$(later squeak 0.08)" -- trim 0 0.45
mix Crack_Clean stroke "$(later stroke 0.5)"

# Picking a tool up: a light high tick. Putting it down: a rounder, lower tock.
gen Down_Sound synth 0.03 sine 2600 sine 4100 remix 1v0.8,2v0.2 fade h 0.001 fade l 0 0.03 0.028 pad 0 0.08 reverb 15 50 20
gen tock_body synth 0.06 sine 880 sine 1450 remix 1v0.8,2v0.2 fade h 0.001 fade l 0 0.06 0.058
gen tock_thump synth 0.04 sine 190 fade h 0.002 fade l 0 0.04 0.038 gain -4
mix Up_Sound tock_body tock_thump -- lowpass 4000 pad 0 0.1 reverb 15 50 20
