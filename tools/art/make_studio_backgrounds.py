#!/usr/bin/env python3
"""The nail studio's backgrounds ("bg-studio-1" .. "bg-studio-4"): salon
tables seen from above, each with a soft towel or mat in the middle where
the client's hand rests and the decoration kept to the sides, clear of the
side buttons' faces. Drawn in 1920 x 1080 coordinates and rendered at
1280 x 720 (120 ppu), the size of the game's window: soft pictures lose
nothing, and take half the memory."""
import math
import os
import random

import decor
import sprite_settings
from svgkit import ART, CORAL, GOLD, MINT, PINK, PURPLE, drop_shadow, linear, radial, twinkle_path

MAKER = "make_studio_backgrounds.py"
W, H = 1920, 1080
PX_W, PX_H, PPU = 1280, 720, 120
HUES = {"pink": PINK, "purple": PURPLE, "mint": MINT, "gold": GOLD, "coral": CORAL}


def write(name, body, defs):
    folder = os.path.join(ART, "studio", "backgrounds")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{PX_W}" height="{PX_H}" viewBox="0 0 {W} {H}">\n'
                f'<!-- Made by tools/art/{MAKER}; change it there and run it again. -->\n'
                f'<defs>\n{defs}</defs>\n{body}\n</svg>\n')


def common_defs():
    return (decor.bokeh_defs() + decor.twinkle_defs() + decor.bottle_defs("b-", HUES)
            + drop_shadow("shadow", 12, 14, 0.3)
            + radial("twinkle-glow", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
            + radial("centre-light", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))


def towel(fill, stripe, edge, x=560, w=800):
    """A folded towel under the hand, running off the bottom edge."""
    return (f'<g filter="url(#shadow)"><rect x="{x}" y="110" width="{w}" height="1100" rx="46" fill="{fill}" '
            f'stroke="{edge}" stroke-width="7"/></g>'
            f'<rect x="{x + 26}" y="136" width="{w - 52}" height="1100" rx="30" fill="none" stroke="#ffffff" '
            f'stroke-width="5" stroke-dasharray="16 12" opacity="0.7"/>'
            f'<rect x="{x}" y="190" width="{w}" height="34" fill="{stripe}" opacity="0.8"/>'
            f'<rect x="{x}" y="236" width="{w}" height="12" fill="{stripe}" opacity="0.6"/>')


def cotton(x, y, r):
    return (f'<g filter="url(#shadow)"><circle cx="{x}" cy="{y}" r="{r}" fill="url(#cotton)" stroke="#e9cfe0" '
            f'stroke-width="4"/></g>'
            + "".join(f'<circle cx="{x + r * 0.45 * math.cos(a):.0f}" cy="{y + r * 0.45 * math.sin(a):.0f}" '
                      f'r="{r * 0.22:.0f}" fill="#ffffff" opacity="0.6"/>' for a in (0.4, 2.2, 4.1)))


def petals(seed, count, area, colour, dark):
    rng = random.Random(seed)
    x0, y0, x1, y1 = area
    out = []
    while len(out) < count:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not clear_of_buttons(x, y, 30):
            continue
        a = rng.uniform(0, 360)
        s = rng.uniform(0.7, 1.2)
        out.append(f'<path d="M0 -22 C16 -12 16 12 0 22 C-16 12 -16 -12 0 -22 Z" fill="{colour}" stroke="{dark}" '
                   f'stroke-width="3" transform="translate({x:.0f} {y:.0f}) rotate({a:.0f}) scale({s:.2f})"/>')
    return "".join(out)


def bottle_lying(name, x, y, turn, scale=0.75):
    return decor.bottle("b-", name, HUES[name], x, y, scale, turn, "shadow")


# The controls of the design screens stand in both side columns, along the
# top and (while a nail is open) along the bottom; the decorations keep to
# the gaps between them, so nothing busy sits behind a button.
# The round faces of the side buttons, wherever a page of free mode or match
# play shows them, in picture coordinates: centre x, centre y, radius
# (tests/game/studio/plain_behind_buttons_test.cpp holds the pictures to it).
BUTTON_FACES = [
    (188, 101, 100), (132, 367, 100), (235, 412, 100), (235, 652, 100), (235, 887, 100),
    (330, 540, 100), (143, 540, 80), (143, 726, 80), (143, 923, 80),
    (1645, 540, 100), (1738, 540, 100), (1712, 733, 100),
    (1709, 540, 80), (1709, 700, 80), (1709, 860, 80), (1698, 765, 80),
    (1590, 234, 50), (1460, 309, 71), (1372, 352, 80),  # the hint's magnifier
] + [(x, y, 36) for x in (1779, 1866) for y in range(328, 749, 84)]  # free mode's pattern colours


def clear_of_buttons(x, y, r):
    """Whether a round decoration at (x, y) of radius r stays off every face."""
    return all(math.hypot(x - bx, y - by) > r + br for bx, by, br in BUTTON_FACES)



def studio_1():
    """Pink marble with a cream towel, polish bottles and cotton pads."""
    defs = common_defs()
    defs += linear("marble", [(0, "#fff0f6"), (0.5, "#ffe0ec"), (1, "#ffc9de")], x2=1, y2=1)
    defs += linear("towel", [(0, "#fffafc"), (1, "#fde6ef")])
    defs += radial("cotton", [(0, "#ffffff"), (0.7, "#fff6fa"), (1, "#f4dbe8")])
    rng = random.Random(2)
    veins = []
    for _ in range(16):
        x, y = rng.uniform(-100, W), rng.uniform(-100, H)
        d = f"M{x:.0f} {y:.0f}"
        for _ in range(5):
            x += rng.uniform(60, 180)
            y += rng.uniform(-40, 90)
            d += f" Q{x - rng.uniform(20, 70):.0f} {y + rng.uniform(-50, 50):.0f} {x:.0f} {y:.0f}"
        veins.append(f'<path d="{d}" fill="none" stroke="#f2a9c6" stroke-width="{rng.uniform(2, 6):.1f}" '
                     f'opacity="{rng.uniform(0.25, 0.55):.2f}" stroke-linecap="round"/>')
    body = (f'<rect width="{W}" height="{H}" fill="url(#marble)"/>' + "".join(veins)
            + f'<ellipse cx="960" cy="520" rx="700" ry="520" fill="url(#centre-light)"/>'
            + decor.bokeh(7, 22, W, H, 16, 50, keep_out=(960, 560, 520, 600), opacity=(0.3, 0.7))
            + towel("url(#towel)", PINK["light"], "#eab3ca")
            + bottle_lying("pink", 420, 880, -24, 0.6) + bottle_lying("purple", 440, 700, 14, 0.55)
            + bottle_lying("coral", 1395, 865, -16, 0.6) + bottle_lying("mint", 1812, 890, 6, 0.6)
            + cotton(580, 1030, 45) + cotton(1640, 1000, 45) + cotton(1480, 440, 40)
            + decor.twinkles([(420, 120, 30), (1420, 90, 34), (150, 560, 22), (1800, 960, 26), (1500, 420, 18)],
                             glow="twinkle-glow"))
    write("bg-studio-1", body, defs)


def studio_2():
    """Lavender quilted velvet with gold studs and a round satin cushion."""
    defs = common_defs()
    defs += radial("velvet", [(0, "#f3e9ff"), (0.6, PURPLE["light"]), (1, "#8f63dc")], cx=0.5, cy=0.45, r=0.8)
    defs += radial("stud", [(0, GOLD["hi"]), (0.6, GOLD["main"]), (1, GOLD["deep"])], cx=0.35, cy=0.35)
    defs += linear("satin", [(0, "#ffffff"), (0.5, "#fbf4ff"), (1, "#e8d8fb")])
    defs += ('<pattern id="quilt" width="160" height="160" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
             '<path d="M0 0 L160 0 M0 0 L0 160" stroke="#7b48d0" stroke-width="5" opacity="0.28"/>'
             '<path d="M3 3 L157 3 M3 3 L3 157" stroke="#ffffff" stroke-width="3" opacity="0.35"/>'
             '<circle cx="0" cy="0" r="9" fill="url(#stud)"/></pattern>\n')
    body = (f'<rect width="{W}" height="{H}" fill="url(#velvet)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#quilt)"/>'
            + f'<ellipse cx="960" cy="540" rx="760" ry="560" fill="url(#centre-light)"/>'
            + f'<g filter="url(#shadow)"><rect x="520" y="90" width="880" height="1100" rx="300" fill="url(#satin)" '
              f'stroke="{PURPLE["deep"]}" stroke-width="7"/></g>'
            + f'<rect x="552" y="122" width="816" height="1100" rx="270" fill="none" stroke="{GOLD["main"]}" '
              f'stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"/>'
            + decor.bokeh(13, 26, W, H, 14, 46, keep_out=(960, 600, 520, 600))
            + bottle_lying("gold", 420, 860, -18, 0.6) + bottle_lying("pink", 1812, 890, 10, 0.6)
            + decor.twinkles([(320, 300, 40), (1560, 380, 44), (330, 760, 26), (1560, 980, 30),
                              (420, 980, 22), (1480, 980, 20), (960, 50, 24)], glow="twinkle-glow"))
    write("bg-studio-2", body, defs)


def studio_3():
    """Mint tiles, a white waffle mat and palm leaves beside it."""
    defs = common_defs()
    defs += linear("tiles-base", [(0, "#e6fff7"), (0.6, MINT["light"]), (1, "#73d9bd")])
    defs += ('<pattern id="tiles" width="135" height="135" patternUnits="userSpaceOnUse">'
             '<rect width="135" height="135" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.7"/>'
             '<rect x="8" y="8" width="119" height="119" rx="8" fill="#ffffff" opacity="0.14"/></pattern>\n')
    defs += ('<pattern id="waffle" width="40" height="40" patternUnits="userSpaceOnUse">'
             '<rect width="40" height="40" fill="#ffffff"/>'
             '<rect x="6" y="6" width="28" height="28" rx="6" fill="#eaf8f3"/></pattern>\n')
    defs += linear("leaf", [(0, "#86e6a8"), (1, "#2e9e6a")])
    leaf = ('<path d="M0 0 C40 -80 140 -120 220 -110 C170 -40 90 10 0 0 Z" fill="url(#leaf)" '
            'stroke="#1f7a52" stroke-width="6" stroke-linejoin="round"/>'
            '<path d="M10 -4 C70 -40 130 -70 200 -104" fill="none" stroke="#c9f5d8" stroke-width="5" '
            'stroke-linecap="round" opacity="0.8"/>')
    # A tuft of leaves rising from the bottom edge in each gap between the
    # mat and a column of buttons; a leaf points along (220, -110) before
    # it is turned, so a heading h (degrees, 0 = right, -90 = up) turns it
    # by h + 27.
    tuft = lambda x, leaves: "".join(
        f'<g transform="translate({x} 1090) rotate({h + 27}) scale({size})">{leaf}</g>' for h, size in leaves)
    leaves = (tuft(450, [(-104, 0.95), (-72, 1.0), (-88, 0.8)])
              + tuft(1465, [(-108, 1.0), (-76, 0.95), (-92, 0.8)]))
    body = (f'<rect width="{W}" height="{H}" fill="url(#tiles-base)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#tiles)"/>'
            + f'<ellipse cx="960" cy="400" rx="900" ry="560" fill="url(#centre-light)"/>'
            + decor.bokeh(19, 24, W, H, 16, 60, keep_out=(960, 560, 520, 600), opacity=(0.25, 0.6))
            + f'<g filter="url(#shadow)"><rect x="560" y="100" width="800" height="1100" rx="40" fill="url(#waffle)" '
              f'stroke="{MINT["deep"]}" stroke-width="7"/></g>'
            + f'<rect x="560" y="170" width="800" height="26" fill="{MINT["main"]}" opacity="0.55"/>'
            + f'<g filter="url(#shadow)" opacity="0.95">{leaves}</g>'
            + bottle_lying("mint", 1395, 600, 12, 0.6) + bottle_lying("coral", 440, 700, -10, 0.55)
            + decor.twinkles([(400, 180, 30), (1400, 60, 34), (40, 1040, 22), (1880, 1040, 24)],
                             glow="twinkle-glow"))
    write("bg-studio-3", body, defs)


def studio_4():
    """Peach polka dots, a round cream rug and flower petals at the sides."""
    defs = common_defs()
    defs += radial("peach", [(0, "#fff4ee"), (0.55, CORAL["hi"]), (1, CORAL["light"])], cx=0.5, cy=0.5, r=0.8)
    defs += ('<pattern id="polka" width="90" height="90" patternUnits="userSpaceOnUse">'
             '<circle cx="22" cy="22" r="11" fill="#ffffff" opacity="0.55"/>'
             '<circle cx="67" cy="67" r="11" fill="#ffffff" opacity="0.55"/></pattern>\n')
    defs += radial("rug", [(0, "#fffaf5"), (0.8, "#fff0e6"), (1, "#ffd9c8")])
    defs += radial("flower-mid", [(0, GOLD["hi"]), (1, GOLD["main"])])
    flowers = []
    for x, y, s, hue in ((470, 980, 1.0, PINK), (1720, 200, 1.0, PURPLE), (480, 775, 0.9, PURPLE),
                         (1850, 1010, 0.9, PINK), (1650, 1010, 0.7, CORAL), (1480, 470, 0.7, CORAL)):
        petal = (f'<ellipse cx="0" cy="-34" rx="24" ry="34" fill="{hue["light"]}" stroke="{hue["dark"]}" '
                 f'stroke-width="5"/>')
        flowers.append(f'<g transform="translate({x} {y}) scale({s})" filter="url(#shadow)">'
                       + "".join(f'<g transform="rotate({k * 72})">{petal}</g>' for k in range(5))
                       + f'<circle r="20" fill="url(#flower-mid)" stroke="{GOLD["dark"]}" stroke-width="5"/></g>')
    body = (f'<rect width="{W}" height="{H}" fill="url(#peach)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#polka)"/>'
            + f'<g filter="url(#shadow)"><ellipse cx="960" cy="760" rx="560" ry="720" fill="url(#rug)" '
              f'stroke="{CORAL["deep"]}" stroke-width="7"/></g>'
            + f'<ellipse cx="960" cy="760" rx="520" ry="680" fill="none" stroke="{CORAL["light"]}" stroke-width="10" '
              f'stroke-dasharray="2 22" stroke-linecap="round"/>'
            + petals(31, 14, (0, 0, 420, 1080), PINK["light"], PINK["deep"])
            + petals(32, 14, (1500, 0, 1920, 1080), PURPLE["light"], PURPLE["deep"])
            + "".join(flowers)
            + decor.twinkles([(460, 120, 28), (1460, 110, 32), (420, 1000, 22), (1500, 1010, 22)],
                             glow="twinkle-glow"))
    write("bg-studio-4", body, defs)


def main():
    studio_1()
    studio_2()
    studio_3()
    studio_4()
    sprite_settings.update({f"bg-studio-{i}": {"ppu": PPU} for i in range(1, 5)})


if __name__ == "__main__":
    main()
