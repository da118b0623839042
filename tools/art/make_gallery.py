#!/usr/bin/env python3
"""The engine gallery's sprites: a nail mask, a seamless pattern tile, a
sticker, a card that shows rotation, skew, mirroring and tint, the soft
brush tip used to paint into a canvas, the four stirring pictures of a
mixing bowl with the bottle its polish goes into, and a strip of background
thumbnails that slides sideways."""
import math

from decor import BOTTLE_H, BOTTLE_W, bottle, bottle_defs
from nails import ALMOND, ALMOND_BOTTOM, ALMOND_TOP
from svgkit import (CORAL, CREAM, GOLD, MINT, PINK, PLUM, PURPLE, drop_shadow, falloff, linear, radial, smoothstep,
                    star_path, write)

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


BOWL_W, BOWL_H = 240, 224
# The polish inside the bowl, seen from above: an ellipse under the rim.
POLISH = dict(cx=120, cy=92, rx=86, ry=21)


def bowl_frame(index):
    """Stirring picture index (1 to 4): pink and white polish swirl into one
    soft pink while the spoon sweeps from left to right."""
    p = POLISH
    defs = (linear("bowl", [(0, PURPLE["light"]), (0.45, PURPLE["main"]), (1, PURPLE["deep"])])
            + linear("rim", [(0, PURPLE["hi"]), (1, PURPLE["light"])])
            + linear("spoon", [(0, GOLD["light"]), (1, GOLD["deep"])], x2=1, y2=0)
            + drop_shadow("bowl-shadow", 5, 6, 0.32)
            + f'<clipPath id="polish"><ellipse cx="{p["cx"]}" cy="{p["cy"]}" rx="{p["rx"]}" ry="{p["ry"]}"/>'
            f'</clipPath>')
    body_path = "M18 92 C18 150 56 186 120 186 C184 186 222 150 222 92 Z"
    if index == 1:
        polish = (f'<rect x="0" y="0" width="{BOWL_W}" height="{BOWL_H}" fill="{PINK["main"]}"/>'
                  f'<ellipse cx="160" cy="94" rx="58" ry="22" fill="{CREAM}"/>')
    elif index == 4:
        polish = (f'<rect x="0" y="0" width="{BOWL_W}" height="{BOWL_H}" fill="{PINK["light"]}"/>'
                  f'<ellipse cx="100" cy="86" rx="40" ry="7" fill="#ffffff" opacity="0.55"/>')
    else:
        # Marbling: white streaks that thin out as the stirring goes on.
        width = 14 if index == 2 else 6
        turns = 1.3 if index == 2 else 2.2
        points = []
        for i in range(60):
            t = i / 59
            a = t * turns * 2 * math.pi
            points.append(f"{p['cx'] + math.cos(a) * p['rx'] * t:.1f} {p['cy'] + math.sin(a) * p['ry'] * t:.1f}")
        spiral = "M" + " L".join(points)
        base = PINK["main"] if index == 2 else "#ff7db4"
        polish = (f'<rect x="0" y="0" width="{BOWL_W}" height="{BOWL_H}" fill="{base}"/>'
                  f'<path d="{spiral}" fill="none" stroke="{CREAM}" stroke-width="{width}" stroke-linecap="round" '
                  f'opacity="0.9"/>')
    turn = (-34, -12, 12, 34)[index - 1]
    spoon = (f'<g transform="rotate({turn} 120 96)">'
             f'<rect x="112" y="2" width="16" height="98" rx="8" fill="url(#spoon)" stroke="{GOLD["dark"]}" '
             f'stroke-width="5"/>'
             f'<rect x="116" y="12" width="4" height="60" rx="2" fill="#ffffff" opacity="0.55"/></g>')
    body = (f'<g transform="translate(0 18)"><g filter="url(#bowl-shadow)">'
            f'<path d="{body_path}" fill="{PURPLE["dark"]}" stroke="{PURPLE["dark"]}" stroke-width="14" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="120" cy="92" rx="102" ry="30" fill="{PURPLE["dark"]}" stroke="{PURPLE["dark"]}" '
            f'stroke-width="14"/></g>'
            f'<path d="{body_path}" fill="url(#bowl)"/>'
            f'<path d="M40 118 C52 150 78 166 104 170" fill="none" stroke="#ffffff" stroke-width="9" '
            f'stroke-linecap="round" opacity="0.45"/>'
            f'<ellipse cx="120" cy="92" rx="102" ry="30" fill="url(#rim)"/>'
            f'<g clip-path="url(#polish)">{polish}</g>'
            f'<ellipse cx="{p["cx"]}" cy="{p["cy"]}" rx="{p["rx"]}" ry="{p["ry"]}" fill="none" '
            f'stroke="{PURPLE["deep"]}" stroke-width="4"/>'
            f'{spoon}</g>')
    write("gallery", f"Mix_Bowl{index}", BOWL_W, BOWL_H, body, defs, MAKER)


def mixed_polish():
    """The bottle the stirred polish is poured into."""
    scale, pad = 0.5, 12
    w, h = int(BOTTLE_W * scale) + 2 * pad, int(BOTTLE_H * scale) + 2 * pad
    defs = bottle_defs("mix-", {"pink": PINK}) + drop_shadow("mix-shadow", 4, 5, 0.3)
    write("gallery", "Mixed_Polish", w, h, bottle("mix-", "pink", PINK, pad, pad - 4, scale, shadow="mix-shadow"),
          defs, MAKER)


def thumbnail(x, y, size, hue, kind, gid):
    """One background of the strip: a rounded tile with its pattern."""
    clip = f'<clipPath id="{gid}"><rect x="{x}" y="{y}" width="{size}" height="{size}" rx="18"/></clipPath>'
    marks = []
    if kind == "dots":
        marks = [f'<circle cx="{x + 14 + 28 * i + 14 * (j % 2)}" cy="{y + 14 + 26 * j}" r="6"/>'
                 for i in range(4) for j in range(5)]
    elif kind == "stripes":
        marks = [f'<path d="M{x + d} {y} L{x + d + 14} {y} L{x + d + 14 - size} {y + size} L{x + d - size} {y + size} Z"/>'
                 for d in range(0, 2 * size, 30)]
    elif kind == "hearts":
        marks = [f'<path transform="translate({x + 12 + 34 * i + 17 * (j % 2)} {y + 10 + 34 * j}) scale(0.18)" '
                 f'd="{HEART}"/>' for i in range(3) for j in range(3)]
    elif kind == "stars":
        marks = [f'<path d="{star_path(x + 22 + 34 * i, y + 22 + 34 * j, 11, 5)}"/>'
                 for i in range(3) for j in range(3)]
    elif kind == "checks":
        marks = [f'<rect x="{x + 22 * i}" y="{y + 22 * j}" width="22" height="22"/>'
                 for i in range(6) for j in range(6) if (i + j) % 2 == 0]
    tile = (f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="18" fill="{hue["light"]}"/>'
            f'<g clip-path="url(#{gid})" fill="{hue["hi"]}" opacity="0.85">{"".join(marks)}</g>'
            f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="18" fill="none" stroke="{hue["dark"]}" '
            f'stroke-width="5"/>'
            f'<rect x="{x + 10}" y="{y + 8}" width="{size - 20}" height="16" rx="8" fill="#ffffff" opacity="0.45"/>')
    return clip, tile


def background_strip():
    """Five background thumbnails on a cream pill, with arrows at its ends
    that say it slides sideways."""
    w, h, size, gap = 760, 170, 112, 22
    tiles = [(PINK, "dots"), (PURPLE, "stripes"), (MINT, "hearts"), (GOLD, "stars"), (CORAL, "checks")]
    left = (w - len(tiles) * size - (len(tiles) - 1) * gap) / 2
    clips, faces = "", ""
    for i, (hue, kind) in enumerate(tiles):
        clip, face = thumbnail(left + i * (size + gap), 26, size, hue, kind, f"thumb{i}")
        clips += clip
        faces += face
    defs = (linear("strip", [(0, "#ffffff"), (1, CREAM)]) + drop_shadow("strip-shadow", 5, 6, 0.3) + clips)

    def arrow(x, direction):
        return (f'<path d="M{x} 70 L{x + 16 * direction} 82 L{x} 94" fill="none" stroke="{PINK["deep"]}" '
                f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')

    body = (f'<g filter="url(#strip-shadow)"><rect x="10" y="10" width="{w - 20}" height="{h - 26}" rx="44" '
            f'fill="url(#strip)" stroke="{PLUM}" stroke-width="8"/></g>'
            f'{faces}{arrow(34, -1)}{arrow(w - 34, 1)}')
    write("gallery", "Bg_Strip", w, h, body, defs, MAKER)


if __name__ == "__main__":
    nail_mask()
    pattern()
    sticker()
    card()
    brush_tip()
    for frame in range(1, 5):
        bowl_frame(frame)
    mixed_polish()
    background_strip()
