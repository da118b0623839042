#!/usr/bin/env python3
"""The pen tip of the polish surface: a hard white disc with a rim of one
pixel. Polish is judged by exact colour where it is fully painted, and only
a tip whose core is fully opaque leaves painted texels at full alpha; a soft
tip lowers the alpha of the paint it passes over again."""
from svgkit import write

MAKER = "make_paint.py"


def polish_pen():
    size = 64
    write("paint", "Polish_Pen", size, size,
          f'<circle cx="{size / 2}" cy="{size / 2}" r="{size / 2 - 0.5}" fill="#ffffff"/>', "", MAKER)


if __name__ == "__main__":
    polish_pen()
