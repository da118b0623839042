#!/usr/bin/env python3
"""The engine gallery's sprites: a nail mask, a seamless pattern tile, a
sticker, a card that shows rotation, skew, mirroring and tint, and the soft
brush tip used to paint into a canvas."""
from nails import ALMOND, ALMOND_BOTTOM, ALMOND_TOP
from svgkit import GOLD, MINT, PINK, PLUM, PURPLE, drop_shadow, falloff, linear, radial, smoothstep, star_path, write

MAKER = "make_gallery.py"


def nail_mask():
    """Opaque white where polish may show, transparent elsewhere."""
    w, h, pad = 160, 260, 4
    sx = (w - 2 * pad) / 100
    sy = (h - 2 * pad) / (ALMOND_BOTTOM - ALMOND_TOP)
    body = (f'<g transform="translate({pad} {pad}) scale({sx:.4f} {sy:.4f}) translate(0 {-ALMOND_TOP})">'
            f'<path d="{ALMOND}" fill="#ffffff"/></g>')
    write("gallery", "Gallery_Nail", w, h, body, "", MAKER)


def pattern():
    """Stripes at 45 degrees, 64 px apart along a row, and dots in the gaps
    between them: both repeat every 64 px, so the 256 px tile has no seams."""
    s, period, band = 256, 64, 22
    stripes = " ".join(f"M{x} 0 L{x + band} 0 L{x + band + s} {s} L{x + s} {s} Z"
                       for x in range(-s, s + period, period))
    # (x - y) mod 64 = 43 puts a dot in the middle of each gap.
    dots = "".join(f'<circle cx="{(64 * i + 11) % s}" cy="{64 * j + 32}" r="9" fill="#ffffff"/>'
                   for i in range(4) for j in range(4))
    body = (f'<rect width="{s}" height="{s}" fill="{PINK["light"]}"/>'
            f'<path d="{stripes}" fill="{PINK["hi"]}"/>'
            f'{dots}')
    write("gallery", "Gallery_Pattern", s, s, body, "", MAKER)


HEART = ("M60 104 C40 90 12 72 12 44 C12 26 26 14 41 14 C50 14 56 19 60 26 "
         "C64 19 70 14 79 14 C94 14 108 26 108 44 C108 72 80 90 60 104 Z")


def sticker():
    defs = (radial("heart", [(0, "#ff9cc6"), (0.55, PINK["main"]), (1, PINK["deep"])], cx=0.4, cy=0.35, r=0.7)
            + drop_shadow("sticker-shadow", 3, 4, 0.3))
    body = (f'<g filter="url(#sticker-shadow)"><path d="{HEART}" fill="#ffffff" stroke="#ffffff" stroke-width="16" '
            f'stroke-linejoin="round"/></g>'
            f'<path d="{HEART}" fill="url(#heart)"/>'
            f'<ellipse cx="36" cy="38" rx="11" ry="7" fill="#ffffff" opacity="0.65" transform="rotate(-35 36 38)"/>'
            f'<circle cx="52" cy="26" r="4" fill="#ffffff" opacity="0.8"/>')
    write("gallery", "Gallery_Sticker", 120, 120, body, defs, MAKER)


def card():
    """Light, so a tint reads clearly; the arrow, the star in one corner and
    the grid make rotation, mirroring and skew plain to see."""
    defs = (linear("card", [(0, "#ffffff"), (1, PURPLE["hi"])])
            + linear("arrow", [(0, PINK["light"]), (1, PINK["deep"])])
            + linear("star", [(0, GOLD["light"]), (1, GOLD["deep"])]))
    grid = "".join(f'<path d="M{v} 30 L{v} 270 M30 {v} L270 {v}"/>' for v in range(70, 270, 40))
    body = (f'<rect x="12" y="12" width="276" height="276" rx="40" fill="url(#card)" stroke="{PLUM}" stroke-width="8"/>'
            f'<g stroke="{PURPLE["light"]}" stroke-width="3" opacity="0.8">{grid}</g>'
            f'<path d="M150 54 L222 138 L180 138 L180 240 L120 240 L120 138 L78 138 Z" fill="url(#arrow)" '
            f'stroke="{PINK["dark"]}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="{star_path(64, 66, 30, 14)}" fill="url(#star)" stroke="{GOLD["dark"]}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="240" cy="240" r="16" fill="{MINT["main"]}" stroke="{MINT["dark"]}" stroke-width="5"/>')
    write("gallery", "Gallery_Card", 300, 300, body, defs, MAKER)


def brush_tip():
    """Full in the middle, fading smoothly to nothing at the rim."""
    defs = radial("tip", falloff(lambda t: 1 - smoothstep(0.25, 1, t), count=16))
    write("gallery", "Brush_Tip", 64, 64, '<circle cx="32" cy="32" r="32" fill="url(#tip)"/>', defs, MAKER)


if __name__ == "__main__":
    nail_mask()
    pattern()
    sticker()
    card()
    brush_tip()
