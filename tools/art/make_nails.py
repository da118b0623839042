#!/usr/bin/env python3
"""The studio's nails: eight shapes on each of the five fingers, each in
three layers that share one canvas per finger, so they line up and one
painting surface per nail fits every shape:

- "nail-<shape>-<finger>": the bare nail, a pale pink plate whose free edge
  turns ivory where it leaves the fingertip;
- "gloss-<shape>-<finger>": the shine drawn over the polish;
- "mask-<shape>-<finger>": the outline filled opaque white, the painting
  surface's mask texture.

Every layer is drawn in the 100-wide design box of rig.py and stretched
onto its finger's canvas."""
import os

import rig
import sprite_settings
from svgkit import ART

MAKER = "make_nails.py"
COMMON = "L96 130 C96 166 4 166 4 130 Z"   # right wall down, the cuticle's U, left wall up
SHAPES = {  # from the left wall's top (4, 70) over the free edge to (96, 70)
    "square": "M4 70 L4 14 Q4 6 12 6 L88 6 Q96 6 96 14 L96 70",
    "squoval": "M4 70 L4 28 Q4 4 28 4 L72 4 Q96 4 96 28 L96 70",
    "round": "M4 70 C4 2 96 2 96 70",
    "oval": "M4 70 C4 -22 96 -22 96 70",
    "almond": "M4 70 C4 22 36 -22 50 -30 C64 -22 96 22 96 70",
    "stiletto": "M4 70 C6 32 40 -16 50 -48 C60 -16 94 32 96 70",
    "coffin": "M4 70 L24 -26 Q25.5 -32 32 -32 L68 -32 Q74.5 -32 76 -26 L96 70",
    "lipstick": "M4 70 L4 -2 Q4 -8 10 -10 L89 -30 Q96 -32 96 -25 L96 70",
}
OUTLINE = "#c0707c"


def write(group, name, f, ppu, defs, body):
    w, h = f.canvas_px(ppu)
    folder = os.path.join(ART, "studio", group)
    os.makedirs(folder, exist_ok=True)
    box = f"{rig.BOX_LEFT} {rig.BOX_TOP} {rig.BOX_RIGHT - rig.BOX_LEFT} {rig.BOX_BOTTOM - rig.BOX_TOP}"
    with open(os.path.join(folder, name + ".svg"), "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{box}" '
                  f'preserveAspectRatio="none">\n'
                  f'<!-- Made by tools/art/{MAKER}; change it there and run it again. -->\n'
                  f'<defs>\n{defs}</defs>\n{body}\n</svg>\n')


def fingertip(f):
    """The fingertip's rounded end in design space: centre y and radii."""
    rx = f.width / 2 / f.k
    ry = f.width / 2 / (f.k * f.squash)
    return rig.TIP_Y + ry, rx, ry


def bare(shape, f):
    d = f"{SHAPES[shape]} {COMMON}"
    cy, rx, ry = fingertip(f)
    defs = ('<linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffe8ee"/><stop offset="0.6" stop-color="#fbd0d9"/>'
            '<stop offset="1" stop-color="#f3b5c2"/></linearGradient>\n'
            '<linearGradient id="sides" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#a8405a" stop-opacity="0.22"/>'
            '<stop offset="0.2" stop-color="#a8405a" stop-opacity="0"/>'
            '<stop offset="0.8" stop-color="#a8405a" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#a8405a" stop-opacity="0.26"/></linearGradient>\n'
            '<linearGradient id="edge" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#fff3ec"/></linearGradient>\n'
            f'<clipPath id="nail"><path d="{d}"/></clipPath>\n'
            '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1.6"/></filter>\n'
            f'<mask id="free" maskUnits="userSpaceOnUse" x="-20" y="-80" width="140" height="260">'
            f'<rect x="-20" y="-80" width="140" height="{cy + 80:.1f}" fill="#fff"/>'
            f'<ellipse cx="50" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#000" filter="url(#soft)"/></mask>\n')
    body = (f'<path d="{d}" fill="url(#plate)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
            f'<g clip-path="url(#nail)">'
            f'<ellipse cx="50" cy="156" rx="32" ry="22" fill="#fff4f6" opacity="0.55"/>'
            f'<path d="M10 141 C16 162 84 162 90 141" fill="none" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.22"/>'
            f'<rect x="-10" y="-60" width="120" height="240" fill="url(#sides)"/>'
            f'<g mask="url(#free)"><rect x="-10" y="-60" width="120" height="240" fill="url(#edge)" opacity="0.92"/>'
            f'<ellipse cx="50" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="none" stroke="#f0c4cc" '
            f'stroke-width="4"/></g></g>'
            f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    write("nails", f"nail-{shape}-{f.name}", f, rig.NAIL_PPU, defs, body)


def gloss(shape, f):
    d = f"{SHAPES[shape]} {COMMON}"
    defs = ('<linearGradient id="streak" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0.9"/><stop offset="0.55" stop-color="#fff" '
            'stop-opacity="0.55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>\n'
            '<linearGradient id="round" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#3a0a26" stop-opacity="0.28"/>'
            '<stop offset="0.22" stop-color="#3a0a26" stop-opacity="0"/>'
            '<stop offset="0.75" stop-color="#3a0a26" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#3a0a26" stop-opacity="0.34"/></linearGradient>\n'
            '<linearGradient id="root" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0.8" stop-color="#3a0a26" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#3a0a26" stop-opacity="0.12"/></linearGradient>\n'
            f'<clipPath id="nail"><path d="{d}"/></clipPath>\n'
            '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2.2"/></filter>\n')
    body = (f'<g clip-path="url(#nail)">'
            f'<rect x="-10" y="-60" width="120" height="240" fill="url(#round)"/>'
            f'<rect x="-10" y="-60" width="120" height="240" fill="url(#root)"/>'
            f'<rect x="15" y="-40" width="15" height="176" rx="7.5" fill="url(#streak)" filter="url(#blur)"/>'
            f'<rect x="74" y="40" width="7" height="80" rx="3.5" fill="#fff" opacity="0.35" filter="url(#blur)"/>'
            f'<ellipse cx="68" cy="34" rx="9" ry="6" fill="#fff" opacity="0.75" filter="url(#blur)"/>'
            f'<circle cx="64" cy="32" r="2.6" fill="#fff"/>'
            f'<path d="{d}" fill="none" stroke="#fff" stroke-width="5" opacity="0.3"/></g>')
    write("gloss", f"gloss-{shape}-{f.name}", f, rig.GLOSS_PPU, defs, body)


def mask(shape, f):
    d = f"{SHAPES[shape]} {COMMON}"
    write("masks", f"mask-{shape}-{f.name}", f, rig.MASK_PPU, "", f'<path d="{d}" fill="#ffffff"/>')


def main():
    settings = {}
    for shape in SHAPES:
        for f in rig.FINGERS:
            bare(shape, f)
            gloss(shape, f)
            mask(shape, f)
            settings[f"nail-{shape}-{f.name}"] = {"ppu": rig.NAIL_PPU}
            settings[f"gloss-{shape}-{f.name}"] = {"ppu": rig.GLOSS_PPU}
            settings[f"mask-{shape}-{f.name}"] = {"ppu": rig.MASK_PPU}
    sprite_settings.update(settings)


if __name__ == "__main__":
    main()
