"""Minimal Standard MIDI File writer for the sound recipes.

Notes are given in beats so the recipes read like a score; fluidsynth
renders the result with a General MIDI soundfont.
"""
import struct

PPQ = 480
DRUMS = 9  # General MIDI percussion channel


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


class Part:
    """One instrument on one channel: a program, a few controllers and notes."""

    def __init__(self, channel, program=None, volume=100, pan=64, reverb=40):
        self.channel = channel
        self.events = []
        if program is not None and channel != DRUMS:
            self._add(0, 0xC0, program)
        self._add(0, 0xB0, 7, volume)
        self._add(0, 0xB0, 10, pan)
        self._add(0, 0xB0, 91, reverb)

    def _add(self, tick, status, *data):
        self.events.append((tick, bytes([status | self.channel, *data])))

    def note(self, start, length, key, velocity):
        on = round(start * PPQ)
        off = max(on + 1, round((start + length) * PPQ))
        self._add(on, 0x90, key, velocity)
        self._add(off, 0x80, key, 0)

    def chunk(self, end_tick):
        # Note-offs first at a shared tick so a repeated key is not cut short.
        events = sorted(self.events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80))
        data, last = b"", 0
        for tick, message in events:
            data += _vlq(tick - last) + message
            last = tick
        data += _vlq(max(0, end_tick - last)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def write(path, parts, bpm, length_beats):
    """Write a type-1 file that lasts length_beats, so release tails render."""
    end = round(length_beats * PPQ)
    tempo = b"\x00\xFF\x51\x03" + struct.pack(">I", round(60_000_000 / bpm))[1:]
    tempo += _vlq(end) + b"\xFF\x2F\x00"
    chunks = [b"MTrk" + struct.pack(">I", len(tempo)) + tempo]
    chunks += [part.chunk(end) for part in parts]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ))
        f.write(b"".join(chunks))
