#!/usr/bin/env python3
"""The loading bar: a frame with a see-through window, the candy fill under
it, the cover ("depth mask") that slides right to uncover the fill, and the
gem dots that hop along as it goes.

Draw order: fill, then Depth_Mask (clipped by a sprite mask showing
Loading_Bar_Fill, whose alpha is exactly the window), then the frame.
"""
from svgkit import MINT, PINK, PLUM, PURPLE, drop_shadow, linear, radial, write

MAKER = "make_loading.py"
W, H = 900, 90
# The window the fill shows through; the fill reaches a little under the frame.
WIN = dict(x=18, y=16, w=864, h=52)
FILL = dict(x=12, y=12, w=876, h=60)
TRACK_TOP, TRACK_BOTTOM = "#d8c2ea", "#f6eefb"   # the empty bar; Depth_Mask is this colour


def rounded(x, y, w, h):
    r = h / 2
    return (f"M{x + r} {y} L{x + w - r} {y} A{r} {r} 0 0 1 {x + w - r} {y + h} "
            f"L{x + r} {y + h} A{r} {r} 0 0 1 {x + r} {y} Z")


def frame():
    outer = dict(x=5, y=4, w=890, h=76)
    defs = (linear("rim", [(0, "#ffffff"), (0.5, "#fff3f9"), (1, "#f3c6de")])
            + linear("inner-shade", [(0, PLUM, 0.4), (0.45, PLUM, 0)], user=(0, WIN["y"], 0, WIN["y"] + WIN["h"]))
            + drop_shadow("frame-shadow", 3, 4, 0.3))
    ring = rounded(outer["x"], outer["y"], outer["w"], outer["h"]) + " " + rounded(WIN["x"], WIN["y"], WIN["w"], WIN["h"])
    body = (f'<g filter="url(#frame-shadow)">'
            f'<path d="{ring}" fill="url(#rim)" fill-rule="evenodd" stroke="{PINK["dark"]}" stroke-width="6" '
            f'stroke-linejoin="round"/></g>'
            # The window's own top edge shades whatever shows through it.
            f'<path d="{rounded(WIN["x"], WIN["y"], WIN["w"], WIN["h"])}" fill="url(#inner-shade)"/>'
            f'<path d="{rounded(WIN["x"], WIN["y"], WIN["w"], WIN["h"])}" fill="none" stroke="{PINK["dark"]}" '
            f'stroke-width="4"/>'
            f'<path d="M40 9.5 L860 9.5" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
    write("shell", "Loading_Bar_Frame", W, H, body, defs, MAKER)


def fill():
    x, y, w, h = FILL["x"], FILL["y"], FILL["w"], FILL["h"]
    defs = (linear("candy", [(0, PINK["deep"]), (0.35, PINK["main"]), (0.7, PURPLE["main"]), (1, MINT["deep"])], x2=1, y2=0)
            + linear("candy-gloss", [(0, "#ffffff", 0.55), (0.4, "#ffffff", 0.12), (0.46, "#ffffff", 0),
                                     (1, PLUM, 0.2)])
            + f'<clipPath id="bar"><path d="{rounded(x, y, w, h)}"/></clipPath>\n')
    stripes = " ".join(f"M{sx} {y + h} L{sx + 30} {y} L{sx + 58} {y} L{sx + 28} {y + h} Z"
                       for sx in range(x - 60, x + w + 60, 64))
    body = (f'<path d="{rounded(x, y, w, h)}" fill="url(#candy)"/>'
            f'<g clip-path="url(#bar)"><path d="{stripes}" fill="#ffffff" opacity="0.16"/></g>'
            f'<path d="{rounded(x, y, w, h)}" fill="url(#candy-gloss)"/>')
    write("shell", "Loading_Bar_Fill", W, H, body, defs, MAKER)


def depth_mask():
    """The empty track's colour, with a soft shadow on its left where it
    meets the fill; its opaque part starts at x = 24 (pivot in sprites.json)."""
    w = 1000
    edge = 24
    y, h = FILL["y"], FILL["h"]
    defs = (linear("track", [(0, TRACK_TOP), (0.5, TRACK_BOTTOM), (1, TRACK_BOTTOM)])
            + linear("edge-shadow", [(0, PLUM, 0), (1, PLUM, 0.35)], x2=1, y2=0))
    body = (f'<rect x="0" y="{y}" width="{edge}" height="{h}" fill="url(#edge-shadow)"/>'
            f'<rect x="{edge}" y="{y}" width="{w - edge}" height="{h}" fill="url(#track)"/>')
    write("shell", "Depth_Mask", w, H, body, defs, MAKER)


def dot():
    defs = (radial("gem", [(0, "#ffffff"), (0.25, PINK["hi"]), (0.7, PINK["main"]), (1, PURPLE["deep"])],
                   cx=0.4, cy=0.35, r=0.65)
            + drop_shadow("gem-shadow", 1.5, 2, 0.35))
    body = (f'<g filter="url(#gem-shadow)"><circle cx="20" cy="19" r="15" fill="url(#gem)" '
            f'stroke="{PINK["dark"]}" stroke-width="3"/></g>'
            f'<ellipse cx="15" cy="13.5" rx="5" ry="3.2" fill="#ffffff" opacity="0.9" transform="rotate(-30 15 13.5)"/>'
            f'<circle cx="26" cy="25" r="1.8" fill="#ffffff" opacity="0.7"/>')
    write("shell", "Loading_Dot", 40, 40, body, defs, MAKER)


if __name__ == "__main__":
    frame()
    fill()
    depth_mask()
    dot()
