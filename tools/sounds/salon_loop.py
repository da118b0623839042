#!/usr/bin/env python3
"""Music_Salon: a 16-bar bossa loop (nylon guitar, bass, vibes, flute, soft kit).

The form is written out `repeat` times; the caller renders it and keeps the
middle copy, which already carries the reverb and release tails of the copy
before it, so the cut loops without a click. Prints the loop length in
seconds.  Usage: salon_loop.py OUT.mid [repeat]
"""
import random
import sys

import smf

BPM, BEATS_PER_BAR = 120, 4

# (bass root, guitar voicing) per bar; rootless voicings keep the guitar
# clear of the bass and move by step from chord to chord.
CMAJ7 = (36, [52, 55, 59, 62])
AM7 = (33, [55, 59, 60, 64])
DM7 = (38, [53, 57, 60, 64])
G7 = (31, [53, 57, 59, 62])
EM7 = (40, [55, 59, 62, 66])
A7 = (33, [55, 59, 61, 64])
CHORDS = [CMAJ7, CMAJ7, AM7, AM7, DM7, G7, CMAJ7, A7,
          DM7, DM7, EM7, A7, DM7, G7, CMAJ7, G7]

# Melody per bar as (beat, length, key); vibes play bars 1-8, flute answers.
MELODY = [
    [(0, 1.5, 76), (1.5, .5, 74), (2, 1, 76), (3, 1, 79)],
    [(0, 2.5, 76), (3, 1, 71)],
    [(0, 1.5, 72), (1.5, .5, 71), (2, 1, 72), (3, 1, 76)],
    [(0, 2.5, 79)],
    [(0, 1.5, 77), (1.5, .5, 76), (2, 1, 77), (3, 1, 81)],
    [(0, 1.5, 79), (1.5, .5, 77), (2, 2, 74)],
    [(0, 3, 76)],
    [(1, 1, 69), (2, 1, 73), (3, 1, 76)],
    [(0, 1.5, 77), (1.5, .5, 76), (2, 1, 74), (3, 1, 72)],
    [(0, 2.5, 69)],
    [(0, 1.5, 71), (1.5, .5, 69), (2, 1, 71), (3, 1, 74)],
    [(0, 2, 73), (2, 1, 76), (3, 1, 79)],
    [(0, 1.5, 77), (1.5, .5, 76), (2, 1, 74), (3, 1, 77)],
    [(0, 1, 74), (1, 1, 77), (2, 2, 71)],
    [(0, 3, 72)],
    [(2, 1, 71), (3, 1, 74)],
]

# Bossa clave over two bars, in eighths; the guitar comps on the same hits.
CLAVE = [0, 3, 6, 10, 13]
KICK, SIDE_STICK, MARACAS = 36, 37, 70


def fifth_of(root):
    return root - 5 if root >= 36 else root + 7


def main():
    out = sys.argv[1]
    repeat = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    rng = random.Random(11)  # fixed seed: small velocity variation, same file every run
    def vel(v): return max(1, min(127, v + rng.randint(-6, 6)))

    guitar = smf.Part(0, program=24, volume=82, pan=46, reverb=45)
    bass = smf.Part(1, program=32, volume=82, pan=64, reverb=20)
    vibes = smf.Part(2, program=11, volume=112, pan=84, reverb=60)
    flute = smf.Part(3, program=73, volume=92, pan=78, reverb=60)
    pad = smf.Part(4, program=89, volume=50, pan=64, reverb=70)
    kit = smf.Part(smf.DRUMS, volume=96, pan=70, reverb=30)

    bars = len(CHORDS)
    for copy in range(repeat):
        for bar, (root, voicing) in enumerate(CHORDS):
            t0 = (copy * bars + bar) * BEATS_PER_BAR
            next_root = CHORDS[(bar + 1) % bars][0]
            for beat, length, key in [(0, 1.4, root), (1.5, .45, fifth_of(root)),
                                      (2, 1.4, fifth_of(root)), (3.5, .45, next_root)]:
                bass.note(t0 + beat, length, key, vel(92 if beat in (0, 2) else 78))
            for eighth in CLAVE:
                if eighth // 8 == bar % 2:
                    beat = (eighth % 8) / 2
                    for i, key in enumerate(voicing):  # a thumb-and-fingers roll
                        guitar.note(t0 + beat + i * .02, .45, key, vel(66))
                    kit.note(t0 + beat, .1, SIDE_STICK, vel(54))
            for key in voicing:
                pad.note(t0, BEATS_PER_BAR - .05, key + 12, 40)
            for beat in (0, 2):
                kit.note(t0 + beat, .2, KICK, vel(54))
            for eighth in range(8):
                kit.note(t0 + eighth / 2, .1, MARACAS, vel(46 if eighth % 2 else 32))
            lead, level = (vibes, 96) if bar < bars // 2 else (flute, 80)
            for beat, length, key in MELODY[bar]:
                lead.note(t0 + beat, length - .05, key, vel(level))

    smf.write(out, [guitar, bass, vibes, flute, pad, kit], BPM, repeat * bars * BEATS_PER_BAR)
    print(bars * BEATS_PER_BAR * 60 / BPM)


if __name__ == "__main__":
    main()
