#!/usr/bin/env python3
"""Loudness of a short effect: the RMS of its loudest 100 ms, in dBFS.

Reads mono 32-bit float samples at 44.1 kHz on stdin, already weighted by
the caller. sox's own windowed RMS under-reads files only a few windows
long, which is what most effects are.
"""
import math
import struct
import sys

WINDOW, HOP = 4410, 441


def main():
    data = sys.stdin.buffer.read()
    samples = struct.unpack("<%df" % (len(data) // 4), data)
    squares = [0.0]
    for s in samples:
        squares.append(squares[-1] + s * s)
    width = min(WINDOW, len(samples))
    loudest = max(squares[i + width] - squares[i]
                  for i in range(0, len(samples) - width + 1, HOP))
    print("%.2f" % (10 * math.log10(max(loudest / width, 1e-12))))


if __name__ == "__main__":
    main()
