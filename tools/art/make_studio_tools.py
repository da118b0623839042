#!/usr/bin/env python3
"""World sprites of the nail studio's tools: the polish brush in three
stacked layers (two of them white, to take the polish colour), the colour
plate in four, the selection ring of the edited nail and the big reward
star. Layers of one tool share one canvas and one pivot."""
import math

import sprite_settings
from svgkit import GOLD, INK, PINK, drop_shadow, linear, radial, star_path, twinkle_path, write

MAKER = "make_studio_tools.py"
GROUP = "studio/tools"

# The brush, 150 x 480 px, upright; its bristles end at (75, 470).
BRUSH_W, BRUSH_H, BRUSH_TIP = 150, 480, (75, 470)
CAP_TOP = "M40 14 Q40 8 46 8 L104 8 Q110 8 110 14 L112 186 L38 186 Z"
CAP_BOTTOM = "M38 228 L112 228 L113 252 Q113 258 107 258 L43 258 Q37 258 37 252 Z"
BAND = "M37 184 L113 184 L113 230 L37 230 Z"
COLLAR = "M48 256 L102 256 L100 292 Q100 298 94 298 L56 298 Q50 298 50 292 Z"
ROOT = "M54 296 L96 296 C96.8 318 97 338 96.8 358 L53.2 358 C53 338 53.2 318 54 296 Z"   # dry, above the wet polish
WET = "M52 350 L98 350 C97 396 90 436 75 470 C60 436 53 396 52 350 Z"
GREY = dict(light="#ffffff", main="#e9e9e9", deep="#bdbdbd", dark="#7a7a7a")


def brush():
    defs = (linear("cap", [(0, INK), (0.3, "#93407a"), (0.55, "#5a1a44"), (1, INK)], x2=1, y2=0)
            + linear("collar", [(0, GOLD["deep"]), (0.35, GOLD["hi"]), (0.6, GOLD["main"]), (1, GOLD["deep"])], x2=1, y2=0)
            + linear("bristle", [(0, "#c9a27a"), (0.4, "#f3dcc0"), (1, "#b98a5e")], x2=1, y2=0)
            + linear("wet", [(0, GREY["deep"]), (0.35, GREY["light"]), (0.7, GREY["main"]), (1, GREY["deep"])], x2=1, y2=0)
            + linear("band", [(0, GREY["deep"]), (0.3, GREY["light"]), (0.65, GREY["main"]), (1, GREY["deep"])], x2=1, y2=0)
            + drop_shadow("shadow", 4, 6, 0.3))
    outline = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"'
    handle = (f'<g filter="url(#shadow)">'
              f'<path d="{ROOT}" fill="url(#bristle)" {outline}/>'
              f'<path d="{COLLAR}" fill="url(#collar)" stroke="{GOLD["dark"]}" stroke-width="6" stroke-linejoin="round"/>'
              f'<path d="{CAP_TOP}" fill="url(#cap)" {outline}/><path d="{CAP_BOTTOM}" fill="url(#cap)" {outline}/></g>'
              f'<rect x="54" y="22" width="12" height="150" rx="6" fill="#ffffff" opacity="0.35"/>'
              f'<rect x="56" y="262" width="8" height="30" rx="4" fill="#ffffff" opacity="0.6"/>')
    write(GROUP, "Brush_Handle", BRUSH_W, BRUSH_H, handle, defs, MAKER)
    tip = (f'<path d="{WET}" fill="url(#wet)" stroke="{GREY["dark"]}" stroke-width="5" stroke-linejoin="round"/>'
           f'<path d="M63 362 C62 392 66 424 72 448" fill="none" stroke="#ffffff" stroke-width="6" '
           f'stroke-linecap="round" opacity="0.85"/>'
           f'<circle cx="75" cy="462" r="6" fill="#ffffff" opacity="0.5"/>')
    write(GROUP, "Brush_Tip_Polish", BRUSH_W, BRUSH_H, tip, defs, MAKER)
    band = (f'<path d="{BAND}" fill="url(#band)" stroke="{GREY["dark"]}" stroke-width="6" stroke-linejoin="round"/>'
            f'<rect x="52" y="192" width="14" height="30" rx="7" fill="#ffffff" opacity="0.8"/>')
    write(GROUP, "Brush_Band", BRUSH_W, BRUSH_H, band, defs, MAKER)


# The colour plate, 320 x 240 px: a porcelain dish with a puddle of polish.
PLATE_W, PLATE_H = 320, 240
PUDDLE = ("M96 118 C92 88 128 70 164 74 C204 78 236 92 232 122 C228 150 196 160 162 158 "
          "C128 156 100 148 96 118 Z")
BLOB = "M228 168 C220 158 226 146 238 146 C252 146 258 158 250 168 C244 176 234 176 228 168 Z"


def plate():
    defs = (radial("dish", [(0, "#ffffff"), (0.7, "#fdf2f7"), (1, "#f1d3e2")], cx=0.45, cy=0.4)
            + radial("well", [(0, "#f7e6ee"), (1, "#ffffff")], cx=0.5, cy=0.55)
            + radial("polish", [(0, GREY["light"]), (0.55, GREY["main"]), (1, GREY["deep"])], cx=0.4, cy=0.35)
            + drop_shadow("shadow", 6, 8, 0.3))
    dish = (f'<g filter="url(#shadow)"><ellipse cx="160" cy="118" rx="146" ry="100" fill="url(#dish)" '
            f'stroke="{PINK["dark"]}" stroke-width="7"/></g>'
            f'<ellipse cx="162" cy="120" rx="106" ry="66" fill="url(#well)" stroke="#e8bfd3" stroke-width="4"/>'
            f'<path d="M44 96 C58 50 120 28 168 28" fill="none" stroke="#ffffff" stroke-width="10" '
            f'stroke-linecap="round" opacity="0.9"/>'
            f'<path d="M262 170 C250 190 220 204 190 208" fill="none" stroke="{PINK["light"]}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.5"/>')
    write(GROUP, "Plate", PLATE_W, PLATE_H, dish, defs, MAKER)
    write(GROUP, "Plate_Polish", PLATE_W, PLATE_H,
          f'<path d="{PUDDLE}" fill="url(#polish)" stroke="{GREY["dark"]}" stroke-width="4" stroke-opacity="0.6"/>', defs, MAKER)
    write(GROUP, "Plate_Shine", PLATE_W, PLATE_H,
          '<path d="M118 104 C126 90 146 84 166 84" fill="none" stroke="#ffffff" stroke-width="9" '
          'stroke-linecap="round" opacity="0.8"/><ellipse cx="206" cy="134" rx="9" ry="5" fill="#ffffff" opacity="0.6"/>'
          '<circle cx="234" cy="153" r="4" fill="#ffffff" opacity="0.85"/>', defs, MAKER)
    write(GROUP, "Plate_Blob", PLATE_W, PLATE_H,
          f'<path d="{BLOB}" fill="url(#polish)" stroke="{GREY["dark"]}" stroke-width="4" stroke-opacity="0.6"/>', defs, MAKER)


MARKER_W, MARKER_H, MARKER_PPU = 210, 300, 150


def marker():
    """A glowing dashed oval with twinkles, around the middle nail's plate."""
    defs = radial("glow", [(0, "#ffffff", 0), (0.78, "#ffffff", 0), (0.88, "#fff6c2", 0.75), (1, "#fff6c2", 0)])
    cx, cy, rx, ry = 105, 150, 92, 134
    body = (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 10}" ry="{ry + 12}" fill="url(#glow)"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{GOLD["deep"]}" stroke-width="9" '
            f'stroke-dasharray="26 14" stroke-linecap="round"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#ffffff" stroke-width="4" '
            f'stroke-dasharray="26 14" stroke-linecap="round"/>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["deep"]}" stroke-width="2.5" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((28, 52, 20), (184, 238, 17), (190, 40, 12))))
    write(GROUP, "Nail_Marker", MARKER_W, MARKER_H, body, defs, MAKER)


BIG_STAR_ZOOM = 2 / 3   # a soft glowing star: drawn at 540 px, rendered at 360 (ppu 120, still 3 units)


def big_star():
    s = 540
    p = star_path(270, 286, 210, 104)
    defs = (linear("star", [(0, GOLD["hi"]), (0.35, GOLD["light"]), (0.7, GOLD["main"]), (1, GOLD["deep"])])
            + radial("halo", [(0, "#fff6c2", 0.9), (0.45, "#ffe27a", 0.45), (1, "#ffe27a", 0)])
            + drop_shadow("shadow", 8, 10, 0.35))
    rays = []
    for k in range(24):
        a0, a1 = k * math.pi / 12, k * math.pi / 12 + 0.12
        rays.append(f'<path d="M270 286 L{270 + 300 * math.cos(a0):.0f} {286 + 300 * math.sin(a0):.0f} '
                    f'L{270 + 300 * math.cos(a1):.0f} {286 + 300 * math.sin(a1):.0f} Z" fill="#ffffff" opacity="0.22"/>')
    rays = "".join(rays)
    body = (f'<circle cx="270" cy="280" r="270" fill="url(#halo)"/>{rays}'
            f'<g filter="url(#shadow)"><path d="{p}" fill="#ffffff" stroke="#ffffff" stroke-width="40" '
            f'stroke-linejoin="round"/></g>'
            f'<path d="{p}" fill="url(#star)" stroke="{GOLD["dark"]}" stroke-width="12" stroke-linejoin="round"/>'
            f'<path d="{star_path(270, 290, 120, 60)}" fill="#ffffff" opacity="0.2"/>'
            f'<path d="M200 200 L250 140" stroke="#ffffff" stroke-width="22" stroke-linecap="round" opacity="0.85"/>'
            f'<circle cx="330" cy="236" r="14" fill="#ffffff" opacity="0.8"/>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["deep"]}" stroke-width="4" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((70, 110, 40), (470, 90, 32), (480, 430, 44), (80, 450, 28))))
    write(GROUP, "Big_Star", s, s, body, defs, MAKER, zoom=BIG_STAR_ZOOM)


def main():
    brush()
    plate()
    marker()
    big_star()
    pivot = [BRUSH_TIP[0] / BRUSH_W, 1 - BRUSH_TIP[1] / BRUSH_H]
    settings = {name: {"pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
                for name in ("Brush_Handle", "Brush_Tip_Polish", "Brush_Band")}
    settings["Nail_Marker"] = {"ppu": MARKER_PPU}
    settings["Big_Star"] = {"ppu": 180 * BIG_STAR_ZOOM}
    sprite_settings.update(settings)


if __name__ == "__main__":
    main()
