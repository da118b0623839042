#!/usr/bin/env python3
"""Short musical effects: reward jingles, the correct-choice ding, the
pop-up chime and the level fanfare, each on sampled GM instruments.

Writes NAME.mid into OUTDIR and prints "NAME SECONDS" per jingle: how much
of the render to keep before the fade-out.  Usage: jingles.py OUTDIR
"""
import os
import sys

import smf

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 8, 9, 10, 11, 12
TIMPANI, HARP, TRUMPET, BRASS = 47, 46, 56, 61
SNARE, CRASH = 38, 49


def run(part, start, step, keys, length, velocity):
    for i, key in enumerate(keys):
        part.note(start + i * step, length, key, velocity)


def win1():  # celesta arpeggio up to a held top C
    p = smf.Part(0, CELESTA, reverb=60)
    run(p, 0, .125, [84, 88, 91], .25, 96)
    p.note(.375, 1, 96, 110)
    return [p], 1.0


def win2():  # glockenspiel "ding-DING" onto a bright third
    p = smf.Part(0, GLOCKENSPIEL, reverb=60)
    p.note(0, .25, 91, 96)
    for key in (96, 100):
        p.note(.3, 1, key, 110)
    return [p], 1.1


def win3():  # marimba triplet up a G chord, then a roll on its top third
    p = smf.Part(0, MARIMBA, reverb=50)
    run(p, 0, 1 / 6, [71, 74, 79], 1 / 6, 100)
    run(p, .5, 1 / 12, [83, 86] * 4, 1 / 12, 92)
    return [p], 1.0


def win4():  # music box pentatonic run in D landing on the high third
    p = smf.Part(0, MUSIC_BOX, reverb=60)
    run(p, 0, 1 / 12, [86, 88, 90, 93, 95, 98], 1 / 6, 100)
    p.note(.5, 1, 102, 112)
    return [p], 1.1


def win5():  # harp sweep into a soft vibraphone chord
    harp = smf.Part(0, HARP, reverb=60)
    run(harp, 0, 1 / 16, [72, 74, 76, 79, 81, 84, 86, 88], .5, 92)
    vibes = smf.Part(1, VIBRAPHONE, reverb=70)
    for key in (84, 88, 91, 98):
        vibes.note(.5, 1.2, key, 100)
    return [harp, vibes], 1.2


def right():  # two quick bell notes a fifth apart
    p = smf.Part(0, GLOCKENSPIEL, reverb=50)
    p.note(0, .2, 84, 100)
    p.note(.2, .8, 91, 110)
    return [p], 0.7


def popup():  # a bright upward flick of celesta over a glockenspiel top
    cel = smf.Part(0, CELESTA, reverb=60)
    run(cel, 0, 1 / 12, [91, 96], 1 / 6, 100)
    glock = smf.Part(1, GLOCKENSPIEL, volume=80, reverb=60)
    glock.note(1 / 6, .6, 103, 96)
    return [cel, glock], 0.6


def level_win():  # brass "ta-da-da-daa" with a snare lift, timpani and a glockenspiel shower
    trumpet = smf.Part(0, TRUMPET, volume=100, pan=54, reverb=60)
    run(trumpet, 0, 1 / 3, [67, 72, 76], 1 / 3, 100)
    trumpet.note(1, .7, 79, 108)
    trumpet.note(1.75, .25, 76, 100)
    trumpet.note(2, 1.5, 84, 116)
    brass = smf.Part(1, BRASS, volume=88, pan=74, reverb=60)
    for key in (60, 64, 67, 72):
        brass.note(2, 1.5, key, 100)
    glock = smf.Part(2, GLOCKENSPIEL, volume=80, pan=84, reverb=70)
    run(glock, 2, .125, [84, 88, 91, 96, 100, 103], .5, 92)
    timpani = smf.Part(3, TIMPANI, volume=90, reverb=50)
    timpani.note(0, .5, 43, 80)
    timpani.note(2, 1, 48, 110)
    kit = smf.Part(smf.DRUMS, volume=80, reverb=50)
    for i in range(16):  # a soft roll that swells into the chord
        kit.note(i * .125, .1, SNARE, 28 + 4 * i)
    kit.note(2, 1, CRASH, 80)
    return [trumpet, brass, glock, timpani, kit], 2.8


JINGLES = {
    "Win_Sound1": win1, "Win_Sound2": win2, "Win_Sound3": win3,
    "Win_Sound4": win4, "Win_Sound5": win5, "Right_Sound": right,
    "PopUp_Sound": popup, "Level_Win": level_win,
}
BPM = 120


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, make in JINGLES.items():
        parts, keep = make()
        smf.write(os.path.join(out, name + ".mid"), parts, BPM, keep * BPM / 60 + 2)
        print(name, keep)


if __name__ == "__main__":
    main()
