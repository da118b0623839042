#!/usr/bin/env python3
"""Full-screen backgrounds (1920x1080) of the front screens: related but
each in its own key, with a calm middle where the screen's content sits."""
import math

import decor
from svgkit import CORAL, GOLD, MINT, PINK, PURPLE, drop_shadow, linear, radial, write

W, H = 1920, 1080
MAKER = "make_backgrounds.py"
HUES = {"pink": PINK, "purple": PURPLE, "mint": MINT, "gold": GOLD, "coral": CORAL}


def rays(cx, cy, count, colour, opacity):
    """A sunburst of alternate wedges reaching past the screen's corners."""
    reach = 2400
    wedges = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count
        wedges.append(f"M{cx} {cy} L{cx + reach * math.cos(a0):.0f} {cy + reach * math.sin(a0):.0f} "
                      f"L{cx + reach * math.cos(a1):.0f} {cy + reach * math.sin(a1):.0f} Z")
    return f'<path d="{" ".join(wedges)}" fill="{colour}" opacity="{opacity}"/>'


def common_defs():
    return (decor.bokeh_defs() + decor.twinkle_defs() + decor.bottle_defs("b-", HUES)
            + drop_shadow("shadow", 10, 12, 0.3)
            + radial("twinkle-glow", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))


def splash():
    defs = common_defs()
    defs += radial("sky", [(0, "#fff3f9"), (0.3, PINK["light"]), (0.75, "#e27fd0"), (1, PURPLE["main"])],
                   cx=0.5, cy=0.45, r=0.75)
    defs += radial("centre-glow", [(0, "#ffffff", 0.85), (0.5, "#ffffff", 0.35), (1, "#ffffff", 0)])
    defs += linear("ray-fade", [(0, "#ffffff", 1), (1, "#ffffff", 0)], user=(960, 480, 960, 1080))
    body = (f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
            + rays(960, 470, 24, "#ffffff", 0.13)
            + f'<ellipse cx="960" cy="470" rx="760" ry="460" fill="url(#centre-glow)"/>'
            + decor.bokeh(11, 46, W, H, 18, 70, keep_out=(960, 470, 560, 300))
            + decor.bottle("b-", "pink", PINK, 120, 700, 1.05, -14, "shadow")
            + decor.bottle("b-", "purple", PURPLE, 290, 790, 0.8, 8, "shadow")
            + decor.bottle("b-", "mint", MINT, 1640, 690, 1.05, 14, "shadow")
            + decor.bottle("b-", "gold", GOLD, 1490, 800, 0.75, -8, "shadow")
            + decor.twinkles([(260, 180, 46), (420, 420, 26), (1650, 230, 54), (1480, 120, 24),
                              (1760, 540, 30), (160, 560, 28), (980, 960, 34), (700, 1000, 20),
                              (1240, 990, 22)], glow="twinkle-glow"))
    write("shell", "Bg_Splash", W, H, body, defs, MAKER)


def menu():
    """A pink salon wall with striped paper and a shelf of polish on each side."""
    defs = common_defs()
    defs += linear("wall", [(0, "#ffe6f1"), (0.55, "#ffc4dd"), (1, "#ff9cc6")])
    defs += radial("wall-glow", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)])
    defs += linear("shelf", [(0, "#ffffff"), (0.5, "#ffe1ee"), (1, "#f6b4d1")])
    defs += linear("counter", [(0, "#fdf2f7"), (0.2, "#ffd6e8"), (1, "#f3a6c8")])
    defs += (f'<pattern id="stripes" width="120" height="{H}" patternUnits="userSpaceOnUse">'
             f'<rect width="54" height="{H}" fill="#ffffff" opacity="0.28"/></pattern>\n')
    shelf_l = '<rect x="-20" y="{y}" width="480" height="34" rx="17" fill="url(#shelf)" stroke="#d9689e" stroke-width="6"/>'
    shelf_r = '<rect x="1460" y="{y}" width="480" height="34" rx="17" fill="url(#shelf)" stroke="#d9689e" stroke-width="6"/>'
    def on_shelf(name, x, scale, shelf_y):
        return decor.bottle("b-", name, HUES[name], x, shelf_y + 4 - decor.BOTTLE_H * scale, scale)

    left = (on_shelf("pink", 30, 0.62, 410) + on_shelf("purple", 140, 0.52, 410)
            + on_shelf("mint", 240, 0.66, 410) + on_shelf("gold", 350, 0.48, 410)
            + shelf_l.format(y=410)
            + on_shelf("coral", 60, 0.58, 720) + on_shelf("mint", 170, 0.48, 720)
            + on_shelf("pink", 262, 0.62, 720)
            + shelf_l.format(y=720))
    right = (on_shelf("gold", 1500, 0.52, 410) + on_shelf("pink", 1600, 0.66, 410)
             + on_shelf("purple", 1720, 0.56, 410) + on_shelf("coral", 1820, 0.48, 410)
             + shelf_r.format(y=410)
             + on_shelf("mint", 1620, 0.6, 720) + on_shelf("pink", 1730, 0.5, 720)
             + on_shelf("purple", 1800, 0.62, 720)
             + shelf_r.format(y=720))
    body = (f'<rect width="{W}" height="{H}" fill="url(#wall)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#stripes)"/>'
            f'<ellipse cx="960" cy="430" rx="820" ry="520" fill="url(#wall-glow)"/>'
            + decor.bokeh(5, 30, W, 880, 16, 54, opacity=(0.3, 0.7))
            + f'<g filter="url(#shadow)">{left}{right}</g>'
            + f'<g filter="url(#shadow)"><rect x="-40" y="905" width="2000" height="220" rx="30" '
              f'fill="url(#counter)" stroke="#d9689e" stroke-width="8"/></g>'
            + '<rect x="-40" y="918" width="2000" height="10" fill="#ffffff" opacity="0.7"/>'
            + decor.twinkles([(560, 150, 34), (1360, 120, 40), (1260, 330, 20), (640, 380, 22),
                              (1380, 640, 26), (1560, 120, 22), (420, 840, 26)], glow="twinkle-glow"))
    write("shell", "Bg_Menu", W, H, body, defs, MAKER)


def drips(y0, fill, spans):
    """Polish running down from the top edge: a wavy band with round drops,
    one per (width, depth) span of depth > 0, each with a glint."""
    d = f"M0 -10 L{W} -10 L{W} {y0}"
    glints = []
    x = W
    for width, depth in spans:
        nx = max(0, x - width)
        mid = (x + nx) / 2
        if depth:
            d += (f" C{x - width * 0.1:.0f} {y0 + depth * 0.4:.0f} {mid + width * 0.22:.0f} {y0 + depth:.0f} "
                  f"{mid:.0f} {y0 + depth:.0f}"
                  f" C{mid - width * 0.22:.0f} {y0 + depth:.0f} {nx + width * 0.1:.0f} {y0 + depth * 0.4:.0f} {nx:.0f} {y0}")
            glints.append(f'<ellipse cx="{mid - width * 0.16:.0f}" cy="{y0 + depth * 0.62:.0f}" rx="{width * 0.05:.0f}" '
                          f'ry="{depth * 0.16 + 6:.0f}" fill="#ffffff" opacity="0.55" '
                          f'transform="rotate(12 {mid - width * 0.16:.0f} {y0 + depth * 0.62:.0f})"/>')
        else:
            d += f" Q{mid:.0f} {y0 - 14} {nx:.0f} {y0}"
        x = nx
    d += " Z"
    return (f'<path d="{d}" fill="{fill}" stroke="{PINK["dark"]}" stroke-width="6" stroke-linejoin="round"/>'
            + "".join(glints))


DRIPS = [(130, 90), (160, 0), (110, 150), (190, 0), (140, 70), (150, 0), (120, 120), (170, 0),
         (130, 60), (140, 0), (110, 140), (160, 0), (150, 80), (150, 0)]


def loading():
    """Lavender, with pink polish dripping from the top edge."""
    defs = common_defs()
    defs += linear("dusk", [(0, "#f3e6ff"), (0.5, PURPLE["light"]), (1, "#9a6ae6")])
    defs += radial("glow", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)])
    defs += linear("drip", [(0, PINK["deep"]), (1, PINK["main"])])
    body = (f'<rect width="{W}" height="{H}" fill="url(#dusk)"/>'
            + rays(960, 1300, 30, "#ffffff", 0.08)
            + '<ellipse cx="960" cy="560" rx="900" ry="520" fill="url(#glow)"/>'
            + decor.bokeh(23, 50, W, H, 14, 64, keep_out=(960, 600, 520, 260))
            + f'<g filter="url(#shadow)">{drips(70, "url(#drip)", DRIPS)}</g>'
            + '<path d="M0 30 L1920 30" stroke="#ffffff" stroke-width="8" opacity="0.3"/>'
            + decor.bottle("b-", "pink", PINK, 110, 770, 0.9, -10, "shadow")
            + decor.bottle("b-", "mint", MINT, 1680, 770, 0.9, 10, "shadow")
            + decor.twinkles([(380, 300, 40), (1540, 300, 44), (300, 640, 22), (1660, 610, 26),
                              (760, 250, 20), (1180, 230, 24), (1480, 760, 24)], glow="twinkle-glow"))
    write("shell", "Bg_Loading", W, H, body, defs, MAKER)


def selection():
    """A mint tiled wall like the salon's washroom, softly lit from the top."""
    defs = common_defs()
    defs += linear("tiles-base", [(0, "#e4fff6"), (0.6, MINT["light"]), (1, "#6fdcc0")])
    defs += radial("light", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)])
    defs += ('<pattern id="tiles" width="120" height="120" patternUnits="userSpaceOnUse">'
             '<rect x="0" y="0" width="120" height="120" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.75"/>'
             '<rect x="6" y="6" width="108" height="108" rx="6" fill="#ffffff" opacity="0.12"/></pattern>\n')
    defs += linear("leaf", [(0, "#7fe0a0"), (1, "#2e9e6a")])
    leaf = ('<path d="M0 0 C40 -80 140 -120 220 -110 C170 -40 90 10 0 0 Z" fill="url(#leaf)" '
            'stroke="#1f7a52" stroke-width="6" stroke-linejoin="round"/>'
            '<path d="M10 -4 C70 -40 130 -70 200 -104" fill="none" stroke="#c9f5d8" stroke-width="5" '
            'stroke-linecap="round" opacity="0.8"/>')
    plant = "".join(f'<g transform="translate(1900 1090) rotate({a}) scale({s})">{leaf}</g>'
                    for a, s in [(-150, 1.5), (-125, 1.7), (-100, 1.4), (-80, 1.1)])
    plant_l = "".join(f'<g transform="translate(20 1090) scale(-1 1) rotate({a}) scale({s})">{leaf}</g>'
                      for a, s in [(-150, 1.1), (-122, 1.3), (-96, 1.0)])
    body = (f'<rect width="{W}" height="{H}" fill="url(#tiles-base)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#tiles)"/>'
            '<ellipse cx="960" cy="200" rx="1100" ry="620" fill="url(#light)"/>'
            + decor.bokeh(41, 36, W, H, 20, 80, opacity=(0.25, 0.7))
            + f'<g filter="url(#shadow)" opacity="0.92">{plant}{plant_l}</g>'
            + decor.twinkles([(200, 160, 40), (1720, 140, 46), (1820, 420, 24), (110, 470, 26),
                              (960, 60, 26), (620, 120, 18), (1320, 110, 20)], glow="twinkle-glow"))
    write("shell", "Bg_Selection", W, H, body, defs, MAKER)


if __name__ == "__main__":
    splash()
    menu()
    loading()
    selection()
