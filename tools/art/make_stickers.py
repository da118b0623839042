#!/usr/bin/env python3
"""Nail stickers ("sticker-<name>"): small full-colour charms, 140 x 140 px
at 300 ppu (0.47 units, sized for a nail at scale 1). Each is one fat
outline in its dark tone, gradient fills, a white gloss and a small soft
shadow, like every badge of the game."""
import math
import os

import sprite_settings
from svgkit import ART, CORAL, GOLD, MINT, PINK, PURPLE, drop_shadow, linear, radial, star_path, twinkle_path

MAKER = "make_stickers.py"
S = 140
PPU = 300
BLUE = dict(hi="#e0f2ff", light="#9fd4ff", main="#4fa8f0", deep="#2b7bd0", dark="#17427a")
RED = dict(hi="#ffd6dc", light="#ff8a9a", main="#f2405a", deep="#c81e3c", dark="#7a0f26")
LEAF = dict(hi="#e6ffd6", light="#a8e88a", main="#5cc45a", deep="#33963d", dark="#1c5a26")
PEARL = dict(hi="#ffffff", light="#fdf6fb", main="#f1e4ef", deep="#d8c2d6", dark="#8a6a86")


def write(name, body, defs):
    folder = os.path.join(ART, "studio", "stickers")
    os.makedirs(folder, exist_ok=True)
    defs = drop_shadow("shadow", 2.5, 3, 0.35) + defs
    with open(os.path.join(folder, f"sticker-{name}.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{S}" height="{S}" viewBox="0 0 {S} {S}">\n'
                f'<!-- Made by tools/art/{MAKER}; change it there and run it again. -->\n'
                f'<defs>\n{defs}</defs>\n<g filter="url(#shadow)">{body}</g>\n</svg>\n')


def face(gid, hue, **kw):
    return linear(gid, [(0, hue["light"]), (0.5, hue["main"]), (1, hue["deep"])], **kw)


def outlined(d, fill, hue, width=6):
    """The silhouette stroked fat first, the fill on top: one clean outer line."""
    return (f'<path d="{d}" fill="{hue["dark"]}" stroke="{hue["dark"]}" stroke-width="{width}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{fill}"/>')


def heart_path(cx, cy, r):
    return (f"M{cx} {cy + r * 0.95} C{cx - r * 1.45} {cy - r * 0.05} {cx - r * 0.8} {cy - r * 1.2} "
            f"{cx} {cy - r * 0.5} C{cx + r * 0.8} {cy - r * 1.2} {cx + r * 1.45} {cy - r * 0.05} "
            f"{cx} {cy + r * 0.95} Z")


def glint(x, y, r=5):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" opacity="0.95"/>'


def heart():
    d = heart_path(70, 70, 50)
    body = (outlined(d, "url(#f)", RED)
            + '<path d="M38 52 C40 36 56 32 64 44" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.75"/>'
            + glint(40, 64, 4))
    write("heart", body, face("f", RED))


def star():
    d = star_path(70, 74, 56, 27)
    body = (outlined(d, "url(#f)", GOLD, 7)
            + f'<path d="{star_path(70, 74, 34, 16)}" fill="#fff" opacity="0.22"/>'
            + '<path d="M52 56 L66 40" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.8"/>'
            + glint(84, 52, 4))
    write("star", body, face("f", GOLD))


def gem():
    """A cut gem seen from above: table, crown facets and a girdle."""
    o = [(70, 14), (112, 44), (112, 92), (70, 126), (28, 92), (28, 44)]
    t = [(70, 38), (92, 54), (92, 84), (70, 100), (48, 84), (48, 54)]
    d = "M" + " L".join(f"{x} {y}" for x, y in o) + " Z"
    facets = []
    shades = ["#ffd3e6", "#ff9cc6", "#e0337f", "#c81e6a", "#ff5fa2", "#ffb3d4"]
    for k in range(6):
        a, b = o[k], o[(k + 1) % 6]
        c, e = t[(k + 1) % 6], t[k]
        facets.append(f'<path d="M{a[0]} {a[1]} L{b[0]} {b[1]} L{c[0]} {c[1]} L{e[0]} {e[1]} Z" fill="{shades[k]}"/>')
    table = "M" + " L".join(f"{x} {y}" for x, y in t) + " Z"
    body = (outlined(d, "#ff5fa2", PINK, 7) + "".join(facets)
            + f'<path d="{table}" fill="url(#f)"/>'
            + '<path d="M54 58 L66 48" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>'
            + glint(100, 40, 4) + glint(58, 90, 3))
    write("gem", body, linear("f", [(0, "#ffe6f1"), (1, PINK["light"])]))


def diamond():
    """A brilliant cut from the side: crown and pavilion in icy blue."""
    d = "M40 36 L100 36 L122 60 L70 124 L18 60 Z"
    body = (outlined(d, "url(#f)", BLUE, 7)
            + '<path d="M18 60 L122 60" stroke="#17427a" stroke-width="3" opacity="0.5"/>'
            + '<path d="M40 36 L52 60 L70 36 L88 60 L100 36" fill="none" stroke="#fff" stroke-width="3" opacity="0.7"/>'
            + '<path d="M52 60 L70 124 L88 60" fill="none" stroke="#17427a" stroke-width="3" opacity="0.35"/>'
            + '<path d="M40 36 L52 60 L18 60 Z" fill="#fff" opacity="0.45"/>'
            + '<path d="M70 36 L88 60 L52 60 Z" fill="#fff" opacity="0.25"/>'
            + glint(104, 44, 4))
    write("diamond", body, face("f", BLUE))


def bow():
    left = "M70 66 C52 40 22 30 18 50 C14 70 20 92 38 94 C52 96 62 82 70 74 Z"
    right = "M70 66 C88 40 118 30 122 50 C126 70 120 92 102 94 C88 96 78 82 70 74 Z"
    tails = "M62 76 L44 122 L58 114 L66 126 L72 80 Z M78 76 L96 122 L82 114 L74 126 L68 80 Z"
    body = (outlined(tails, "url(#g)", PINK) + outlined(left, "url(#f)", PINK) + outlined(right, "url(#f)", PINK)
            + outlined("M60 60 Q70 54 80 60 L80 82 Q70 88 60 82 Z", "url(#g)", PINK)
            + '<path d="M30 52 C34 44 44 44 52 52" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
            + '<path d="M88 52 C96 44 106 44 110 52" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
            + glint(66, 64, 3))
    write("bow", body, face("f", PINK) + linear("g", [(0, PINK["main"]), (1, PINK["deep"])]))


def flower():
    petals = []
    for k in range(5):
        petals.append(f'<ellipse cx="70" cy="38" rx="20" ry="28" transform="rotate({k * 72} 70 72)"/>')
    silhouette = "".join(petals)
    body = (f'<g fill="{PURPLE["dark"]}" stroke="{PURPLE["dark"]}" stroke-width="6">{silhouette}</g>'
            f'<g fill="url(#p)">{silhouette}</g>'
            + "".join(f'<ellipse cx="70" cy="32" rx="6" ry="11" fill="#fff" opacity="0.45" transform="rotate({k * 72} 70 72)"/>'
                      for k in range(5))
            + f'<circle cx="70" cy="72" r="17" fill="url(#c)" stroke="{GOLD["dark"]}" stroke-width="4"/>'
            + glint(64, 66, 4))
    write("flower", body, radial("p", [(0, "#ffffff"), (0.5, PURPLE["light"]), (1, PURPLE["main"])], cx=0.5, cy=0.9, r=0.9)
          + radial("c", [(0, GOLD["hi"]), (0.6, GOLD["main"]), (1, GOLD["deep"])], cx=0.4, cy=0.35))


def butterfly():
    upper_l = "M68 64 C50 24 14 18 16 44 C18 62 40 72 66 72 Z"
    lower_l = "M66 74 C44 76 26 92 34 110 C42 124 62 108 68 84 Z"
    upper_r = "M72 64 C90 24 126 18 124 44 C122 62 100 72 74 72 Z"
    lower_r = "M74 74 C96 76 114 92 106 110 C98 124 78 108 72 84 Z"
    wings = "".join(outlined(d, "url(#w)", MINT) for d in (upper_l, upper_r)) + \
        "".join(outlined(d, "url(#v)", PURPLE) for d in (lower_l, lower_r))
    spots = ('<circle cx="36" cy="44" r="7" fill="#fff" opacity="0.7"/><circle cx="104" cy="44" r="7" fill="#fff" opacity="0.7"/>'
             '<circle cx="46" cy="100" r="5" fill="#fff" opacity="0.6"/><circle cx="94" cy="100" r="5" fill="#fff" opacity="0.6"/>')
    body_ = (f'<rect x="64" y="50" width="12" height="62" rx="6" fill="{PURPLE["dark"]}"/>'
             f'<path d="M68 52 Q60 32 50 30 M72 52 Q80 32 90 30" fill="none" stroke="{PURPLE["dark"]}" stroke-width="4" stroke-linecap="round"/>'
             f'<circle cx="50" cy="30" r="4.5" fill="{PURPLE["dark"]}"/><circle cx="90" cy="30" r="4.5" fill="{PURPLE["dark"]}"/>')
    write("butterfly", wings + spots + body_, face("w", MINT) + face("v", PURPLE))


def crown():
    d = "M22 104 L16 44 L46 70 L70 30 L94 70 L124 44 L118 104 Z"
    body = (outlined(d, "url(#f)", GOLD, 7)
            + outlined("M20 100 L120 100 L120 118 Q70 126 20 118 Z", "url(#g)", GOLD, 7)
            + f'<circle cx="70" cy="110" r="7" fill="#ff5fa2" stroke="{PINK["dark"]}" stroke-width="3"/>'
            + f'<circle cx="40" cy="110" r="5" fill="#4fd8b4" stroke="{MINT["dark"]}" stroke-width="3"/>'
            + f'<circle cx="100" cy="110" r="5" fill="#4fd8b4" stroke="{MINT["dark"]}" stroke-width="3"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="url(#pearl)" stroke="{GOLD["dark"]}" stroke-width="3"/>'
                      for x, y in ((16, 42), (70, 28), (124, 42)))
            + '<path d="M30 88 L28 60" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    write("crown", body, face("f", GOLD) + linear("g", [(0, GOLD["main"]), (1, GOLD["deep"])])
          + radial("pearl", [(0, "#ffffff"), (1, "#f1d9ee")], cx=0.35, cy=0.35))


def cherry():
    stem = f'<path d="M44 92 C48 60 64 36 88 20 M96 96 C92 66 90 40 88 20" fill="none" stroke="{LEAF["dark"]}" stroke-width="9" stroke-linecap="round"/>' \
           f'<path d="M44 92 C48 60 64 36 88 20 M96 96 C92 66 90 40 88 20" fill="none" stroke="{LEAF["main"]}" stroke-width="4" stroke-linecap="round"/>'
    leaf = outlined("M88 22 C96 10 112 8 120 16 C110 28 98 30 88 22 Z", "url(#l)", LEAF, 5)
    fruit = "".join(outlined(f"M{x - 24} {y} a24 24 0 1 0 48 0 a24 24 0 1 0 -48 0 Z", "url(#f)", RED)
                    + f'<ellipse cx="{x - 8}" cy="{y - 9}" rx="7" ry="5" fill="#fff" opacity="0.75"/>'
                    for x, y in ((42, 100), (98, 104)))
    write("cherry", stem + leaf + fruit, radial("f", [(0, RED["light"]), (0.55, RED["main"]), (1, RED["deep"])], cx=0.38, cy=0.35)
          + face("l", LEAF))


def moon():
    d = "M86 18 A52 52 0 1 0 122 92 A42 42 0 1 1 86 18 Z"
    body = (outlined(d, "url(#f)", GOLD, 7)
            + f'<path d="{star_path(104, 44, 12, 5)}" fill="#fff" stroke="{GOLD["dark"]}" stroke-width="3" stroke-linejoin="round"/>'
            + '<path d="M40 48 C34 62 34 80 42 94" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.6"/>')
    write("moon", body, face("f", GOLD))


def pearl():
    body = (f'<circle cx="70" cy="72" r="46" fill="url(#p)" stroke="{PEARL["dark"]}" stroke-width="6"/>'
            '<path d="M42 60 C46 44 58 36 72 34" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
            '<ellipse cx="86" cy="96" rx="16" ry="9" fill="#f6d8ec" opacity="0.7" transform="rotate(-35 86 96)"/>'
            f'<path d="{twinkle_path(104, 34, 18)}" fill="#fff" stroke="{GOLD["deep"]}" stroke-width="2.5" stroke-linejoin="round"/>')
    write("pearl", body, radial("p", [(0, "#ffffff"), (0.55, PEARL["main"]), (0.85, "#e6d3ee"), (1, PEARL["deep"])],
                                cx=0.4, cy=0.35, r=0.7))


def rainbow():
    bands = [(CORAL, 50), (GOLD, 40), (MINT, 30), (PURPLE, 20)]
    arcs = []
    for hue, r in bands:
        arcs.append(f'<path d="M{70 - r} 96 A{r} {r} 0 0 1 {70 + r} 96" fill="none" stroke="{hue["dark"]}" stroke-width="16"/>')
    for hue, r in bands:
        arcs.append(f'<path d="M{70 - r} 96 A{r} {r} 0 0 1 {70 + r} 96" fill="none" stroke="{hue["main"]}" stroke-width="10"/>')
    clouds = "".join(outlined(f"M{x - 20} {y + 12} a11 11 0 0 1 4 -20 a13 13 0 0 1 24 -2 a11 11 0 0 1 10 22 Z",
                              "url(#cl)", dict(dark="#8a6a9a"), 5) for x, y in ((30, 92), (110, 92)))
    write("rainbow", "".join(arcs) + clouds, linear("cl", [(0, "#ffffff"), (1, "#efe4f7")]))


STICKERS = [heart, star, gem, diamond, bow, flower, butterfly, crown, cherry, moon, pearl, rainbow]


def main():
    for make in STICKERS:
        make()
    sprite_settings.update({f"sticker-{make.__name__}": {"ppu": PPU} for make in STICKERS})


if __name__ == "__main__":
    main()
