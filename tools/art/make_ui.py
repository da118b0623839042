#!/usr/bin/env python3
"""Interface (canvas) art: panels, text buttons, the congratulation banner,
the rate-us star and the close button. Sizes are pixels at 1920x1080; the
canvas draws them at 1.5 px per canvas unit."""
import random

from buttons import pill_button, round_button
from svgkit import (CORAL, CREAM, GOLD, MINT, PINK, PURPLE, drop_shadow, linear, star_path,
                    twinkle_path, write)

MAKER = "make_ui.py"


def ribbon(cx, top, width, height, hue, tail=90, drop=34):
    """A ribbon across (cx - width/2 .. cx + width/2), its tails folded behind
    and hanging `drop` px lower; the face keeps its middle free for a title."""
    l, r = cx - width / 2, cx + width / 2
    b = top + height
    fold = 36
    notch = height * 0.32
    tails = (f'<path d="M{l + fold} {top + drop} L{l - tail} {top + drop} L{l - tail + notch} {b + drop - height / 2} '
             f'L{l - tail} {b + drop} L{l + fold} {b + drop} Z" fill="url(#ribbon-tail)"/>'
             f'<path d="M{r - fold} {top + drop} L{r + tail} {top + drop} L{r + tail - notch} {b + drop - height / 2} '
             f'L{r + tail} {b + drop} L{r - fold} {b + drop} Z" fill="url(#ribbon-tail)"/>')
    # Where a tail turns under the face, its back shows as a dark triangle.
    folds = (f'<path d="M{l} {b - 10} L{l + fold} {b + drop} L{l + fold} {b - 10} Z" fill="{hue["dark"]}"/>'
             f'<path d="M{r} {b - 10} L{r - fold} {b + drop} L{r - fold} {b - 10} Z" fill="{hue["dark"]}"/>')
    face = f'<rect x="{l}" y="{top}" width="{width}" height="{height}" rx="18" fill="url(#ribbon-face)"/>'
    stitch = ('<path d="M{x0} {y} L{x1} {y}" stroke="#ffffff" stroke-width="3" stroke-dasharray="12 9" '
              'stroke-linecap="round" opacity="0.6"/>')
    return (f'<g stroke="{hue["dark"]}" stroke-width="7" stroke-linejoin="round">{tails}{folds}{face}</g>'
            f'<rect x="{l + 22}" y="{top + 16}" width="{width - 44}" height="{height * 0.26:.0f}" '
            f'rx="{height * 0.13:.0f}" fill="#ffffff" opacity="0.3"/>'
            + stitch.format(x0=l + 20, x1=r - 20, y=top + 9)
            + stitch.format(x0=l + 20, x1=r - 20, y=b - 9))


def ribbon_defs(hue):
    return (linear("ribbon-face", [(0, hue["light"]), (0.5, hue["main"]), (1, hue["deep"])])
            + linear("ribbon-tail", [(0, hue["main"]), (1, hue["deep"])]))


def panel(name, w, h, ribbon_w, hue):
    """A card with a ribbon over its top edge: the ribbon holds the title,
    the cream face the text and the buttons the game puts on it."""
    card_top, card_bottom = 70, h - 30
    defs = (drop_shadow("panel-shadow", 10, 12, 0.35)
            + linear("face", [(0, "#ffffff"), (1, CREAM)])
            + ribbon_defs(hue)
            + ('<pattern id="dots" width="56" height="56" patternUnits="userSpaceOnUse">'
               f'<circle cx="14" cy="14" r="5" fill="{hue["hi"]}"/><circle cx="42" cy="42" r="5" fill="{hue["hi"]}"/>'
               '</pattern>\n'))
    ch = card_bottom - card_top
    body = (f'<g filter="url(#panel-shadow)"><rect x="20" y="{card_top}" width="{w - 40}" height="{ch}" rx="60" '
            f'fill="{hue["light"]}" stroke="{hue["dark"]}" stroke-width="8"/></g>'
            f'<rect x="40" y="{card_top + 20}" width="{w - 80}" height="{ch - 40}" rx="44" fill="url(#face)"/>'
            f'<rect x="40" y="{card_top + 20}" width="{w - 80}" height="{ch - 40}" rx="44" fill="url(#dots)" opacity="0.6"/>'
            f'<rect x="40" y="{card_top + 20}" width="{w - 80}" height="{ch - 40}" rx="44" fill="none" '
            f'stroke="{hue["main"]}" stroke-width="4" stroke-opacity="0.6"/>'
            f'<path d="M90 {card_top + 8} L{w - 90} {card_top + 8}" stroke="#ffffff" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.8"/>'
            + ribbon(w / 2, 18, ribbon_w, 112, hue)
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="{GOLD["light"]}" stroke="{GOLD["dark"]}" '
                      f'stroke-width="3" stroke-linejoin="round"/>'
                      for x, y, r in [(56, card_top + 14, 24), (w - 56, card_bottom - 22, 22)]))
    write("ui", name, w, h, body, defs, MAKER)


CONFETTI_COLOURS = [PINK["main"], MINT["main"], GOLD["main"], PURPLE["main"], CORAL["main"], PINK["light"]]


def confetti(seed, count, box):
    rng = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        colour = rng.choice(CONFETTI_COLOURS)
        if rng.random() < 0.65:
            out.append(f'<rect x="{x - 9:.0f}" y="{y - 5:.0f}" width="18" height="10" rx="3" fill="{colour}" '
                       f'transform="rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>')
        else:
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(4, 7):.1f}" fill="{colour}"/>')
    return "".join(out)


def banner():
    """The congratulation ribbon under three gold stars, in a burst of confetti."""
    w, h = 1050, 390
    hue = PINK
    star_defs = linear("star", [(0, GOLD["hi"]), (0.4, GOLD["light"]), (0.75, GOLD["main"]), (1, GOLD["deep"])])
    defs = drop_shadow("banner-shadow", 8, 10, 0.35) + ribbon_defs(hue) + star_defs
    stars = ""
    for cx, cy, r, turn in [(395, 104, 50, -12), (525, 86, 66, 0), (655, 104, 50, 12)]:
        p = star_path(cx, cy, r, r * 0.5, turn=turn)
        stars += (f'<path d="{p}" fill="#ffffff" stroke="#ffffff" stroke-width="22" stroke-linejoin="round"/>'
                  f'<path d="{p}" fill="url(#star)" stroke="{GOLD["dark"]}" stroke-width="6" stroke-linejoin="round"/>'
                  f'<circle cx="{cx - r * 0.22:.0f}" cy="{cy - r * 0.2:.0f}" r="{r * 0.12:.0f}" fill="#ffffff" opacity="0.85"/>')
    body = (confetti(7, 44, (20, 10, w - 20, 150))
            + confetti(8, 14, (20, 150, 140, 360)) + confetti(9, 14, (w - 140, 150, w - 20, 360))
            + f'<g filter="url(#banner-shadow)">{ribbon(w / 2, 134, 760, 176, hue, tail=110, drop=40)}</g>'
            + f'<g filter="url(#banner-shadow)">{stars}</g>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["dark"]}" stroke-width="2.5" '
                      f'stroke-linejoin="round"/>' for x, y, r in [(250, 60, 22), (820, 48, 26), (960, 130, 16), (90, 120, 16)]))
    write("ui", "Banner_Congrats", w, h, body, defs, MAKER)


def rate_star():
    """A gold star with a white sticker rim (pulsed in turn by the popup)."""
    s = 120
    p = star_path(60, 62, 50, 25)
    defs = (linear("star", [(0, GOLD["hi"]), (0.4, GOLD["light"]), (0.75, GOLD["main"]), (1, GOLD["deep"])])
            + drop_shadow("star-shadow", 3, 4, 0.3))
    body = (f'<g filter="url(#star-shadow)"><path d="{p}" fill="#ffffff" stroke="#ffffff" stroke-width="16" '
            f'stroke-linejoin="round"/></g>'
            f'<path d="{p}" fill="url(#star)" stroke="{GOLD["dark"]}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M60 28 L66 48 L53 50 Z" fill="#ffffff" opacity="0.8" stroke="#ffffff" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="80" cy="62" r="4" fill="#ffffff" opacity="0.6"/>')
    write("ui", "Rate_Star", s, s, body, defs, MAKER)


CROSS = ('<path d="M72 68 L128 124 M128 68 L72 124" fill="none" stroke-width="24" stroke-linecap="round"/>')


def main():
    panel("Panel_Consent", 1230, 780, 700, PINK)
    panel("Panel_Rate", 960, 690, 560, PURPLE)
    panel("Panel_Award", 780, 420, 560, PINK)
    pill_button("ui", "Button_Pink", 450, 135, PINK, MAKER)
    pill_button("ui", "Button_Mint", 450, 135, MINT, MAKER)
    banner()
    rate_star()
    round_button("ui", "Button_Close", 120, CORAL, CROSS, MAKER)


if __name__ == "__main__":
    main()
