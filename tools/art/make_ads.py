#!/usr/bin/env python3
"""The house advertisements (interface images, 1.5 px per canvas unit): the
native panel's back, the free mode's own app icon, a small information
mark and the call-to-action button; and the rewarded video's "nail design
of the day" overlay: backdrop, three design cards, close button and
countdown ring. The game writes every text."""
import math

from buttons import pill_button
from make_nails import COMMON, SHAPES
from make_stickers import heart_path
from svgkit import CORAL, CREAM, GOLD, INK, MINT, PINK, PURPLE, drop_shadow, linear, radial, star_path, twinkle_path, write

MAKER = "make_ads.py"
GROUP = "ads"
SKIN = dict(hi="#ffe4d2", mid="#f8c8ab", lo="#e8a283", outline="#9a5443")


def panel():
    w, h = 1200, 300
    defs = (drop_shadow("shadow", 8, 10, 0.3) + linear("face", [(0, "#ffffff"), (1, CREAM)])
            + linear("well", [(0, "#f3ecfb"), (1, "#e2d4f4")]))
    body = (f'<g filter="url(#shadow)"><rect x="12" y="10" width="{w - 24}" height="{h - 34}" rx="44" fill="url(#face)" '
            f'stroke="{PURPLE["dark"]}" stroke-width="7"/></g>'
            f'<rect x="26" y="24" width="{w - 52}" height="{h - 62}" rx="32" fill="none" stroke="{PURPLE["light"]}" '
            f'stroke-width="4" opacity="0.8"/>'
            f'<rect x="40" y="34" width="216" height="216" rx="48" fill="url(#well)" stroke="{PURPLE["light"]}" stroke-width="4"/>'
            f'<path d="M290 150 L{w - 400} 150" stroke="{PURPLE["hi"]}" stroke-width="4" stroke-linecap="round"/>')
    write(GROUP, "Ad_Panel", w, h, body, defs, MAKER)


def nail(shape, x, y, scale, turn, fill, motif="", clip_id="n"):
    """A polished nail of the studio's outline at (x, y) (its box's top left), with a gloss."""
    d = f"{SHAPES[shape]} {COMMON}"
    return (f'<clipPath id="{clip_id}"><path d="{d}"/></clipPath>'
            f'<g transform="translate({x} {y}) rotate({turn} {50 * scale:.1f} {100 * scale:.1f}) scale({scale}) translate(0 50)">'
            f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{7 / scale * 0.5 + 3:.1f}" stroke-linejoin="round"/>'
            f'<g clip-path="url(#{clip_id})">{motif}'
            f'<rect x="16" y="-40" width="14" height="170" rx="7" fill="#ffffff" opacity="0.55"/>'
            f'<ellipse cx="68" cy="34" rx="9" ry="6" fill="#ffffff" opacity="0.8"/></g></g>')


def app_icon():
    s = 256
    defs = (radial("bg", [(0, "#d9c2ff"), (0.6, PURPLE["main"]), (1, PURPLE["deep"])], cx=0.4, cy=0.3, r=0.9)
            + linear("polish", [(0, PINK["light"]), (0.5, PINK["main"]), (1, PINK["deep"])])
            + linear("skin", [(0, SKIN["lo"]), (0.3, SKIN["hi"]), (0.7, SKIN["mid"]), (1, SKIN["lo"])], x2=1, y2=0)
            + drop_shadow("shadow", 5, 6, 0.35))
    dots = "".join(f'<circle cx="{cx}" cy="{cy}" r="8" fill="#ffffff"/>'
                   for cx, cy in ((30, 0), (70, 10), (50, 44), (24, 84), (76, 84), (50, 124)))
    finger = (f'<g transform="rotate(-12 128 200)" filter="url(#shadow)">'
              f'<rect x="78" y="40" width="100" height="260" rx="50" fill="{SKIN["outline"]}" stroke="{SKIN["outline"]}" stroke-width="10"/>'
              f'<rect x="78" y="40" width="100" height="260" rx="50" fill="url(#skin)"/>'
              + nail("almond", 93, 8, 0.7, 0, "url(#polish)", dots, "icon-nail") + '</g>')
    body = (f'<rect x="6" y="6" width="244" height="244" rx="56" fill="url(#bg)" stroke="{PURPLE["dark"]}" stroke-width="8"/>'
            f'<path d="M30 70 C40 30 90 18 140 18" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.35"/>'
            f'<g clip-path="url(#icon-clip)">{finger}</g>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["deep"]}" stroke-width="3" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((200, 60, 26), (52, 176, 18), (214, 186, 14))))
    defs += '<clipPath id="icon-clip"><rect x="10" y="10" width="236" height="236" rx="52"/></clipPath>\n'
    write(GROUP, "Ad_Icon_Free", s, s, body, defs, MAKER)


def info_mark():
    """Ad_Choices, 60 px: a small 'i' in a tab, for the ad's information link."""
    body = ('<path d="M10 8 L50 8 Q56 8 56 14 L56 44 Q56 52 48 52 L14 52 Q6 52 6 44 L6 12 Q6 8 10 8 Z" fill="#ffffff" '
            'stroke="#3b8fd6" stroke-width="4"/>'
            '<circle cx="31" cy="19" r="5" fill="#3b8fd6"/><rect x="26.5" y="27" width="9" height="19" rx="4.5" fill="#3b8fd6"/>')
    write(GROUP, "Ad_Choices", 60, 60, body, "", MAKER)


def video_backdrop():
    """Drawn at 1280 x 720, rendered at 640 x 360: a soft backdrop, stretched over the screen."""
    w, h = 1280, 720
    rays = []
    for k in range(20):
        a0 = k * math.pi / 10
        a1 = a0 + math.pi / 20
        rays.append(f"M640 330 L{640 + 1400 * math.cos(a0):.0f} {330 + 1400 * math.sin(a0):.0f} "
                    f"L{640 + 1400 * math.cos(a1):.0f} {330 + 1400 * math.sin(a1):.0f} Z")
    defs = (radial("stage", [(0, "#f4e9ff"), (0.45, PURPLE["light"]), (1, "#5a2fa6")], cx=0.5, cy=0.45, r=0.75)
            + radial("spot", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))
    rng_dots = "".join(f'<circle cx="{(k * 173) % w}" cy="{(k * 97) % h}" r="{6 + k % 5 * 3}" fill="#ffffff" '
                       f'opacity="{0.12 + (k % 4) * 0.06:.2f}"/>' for k in range(40))
    body = (f'<rect width="{w}" height="{h}" fill="url(#stage)"/>'
            f'<path d="{" ".join(rays)}" fill="#ffffff" opacity="0.08"/>'
            f'<ellipse cx="640" cy="340" rx="560" ry="300" fill="url(#spot)"/>{rng_dots}'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" opacity="0.9"/>'
                      for x, y, r in ((110, 90, 22), (1180, 110, 26), (90, 620, 18), (1200, 620, 20), (640, 40, 16))))
    write(GROUP, "Ad_Video_Bg", w, h, body, defs, MAKER, zoom=0.5)


def card(index, hue, shape, polish, motif, charm):
    """One design of the day: a finger with its polished nail on a card; the
    video's caption names it, so the card carries no label of its own."""
    w, h = 420, 560
    defs = (drop_shadow("shadow", 8, 10, 0.35) + linear("rim", [(0, hue["light"]), (1, hue["main"])])
            + linear("face", [(0, "#ffffff"), (1, hue["hi"])])
            + linear("skin", [(0, SKIN["lo"]), (0.3, SKIN["hi"]), (0.7, SKIN["mid"]), (1, SKIN["lo"])], x2=1, y2=0)
            + linear("fade", [(0, "#ffffff", 1), (1, "#ffffff", 0)], user=(0, 380, 0, 470))
            + '<mask id="fingerfade" maskUnits="userSpaceOnUse" x="0" y="0" width="420" height="560">'
              '<rect width="420" height="560" fill="url(#fade)"/></mask>\n'
            + polish[1])
    finger = (f'<g mask="url(#fingerfade)"><rect x="140" y="120" width="140" height="420" rx="70" fill="{SKIN["outline"]}" '
              f'stroke="{SKIN["outline"]}" stroke-width="12"/><rect x="140" y="120" width="140" height="420" rx="70" '
              f'fill="url(#skin)"/></g>')
    body = (f'<g filter="url(#shadow)"><rect x="14" y="10" width="{w - 28}" height="{h - 34}" rx="44" fill="url(#rim)" '
            f'stroke="{hue["dark"]}" stroke-width="7"/></g>'
            f'<rect x="32" y="28" width="{w - 64}" height="{h - 80}" rx="30" fill="url(#face)"/>'
            f'<g clip-path="url(#card-window)">{finger}'
            + nail(shape, 160, 36, 1.0, 0, polish[0], motif, f"card-nail-{index}") + charm + '</g>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["deep"]}" stroke-width="3" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((74, 78, 24), (340, 130, 18), (88, 330, 14))))
    defs += f'<clipPath id="card-window"><rect x="32" y="28" width="{w - 64}" height="{h - 80}" rx="30"/></clipPath>\n'
    write(GROUP, f"Ad_Video_Card_{index}", w, h, body, defs, MAKER)


def cards():
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff"/>' for x in (20, 50, 80) for y in range(-20, 160, 30))
    stripes = "".join(f'<rect x="{x}" y="-60" width="10" height="260" fill="{GOLD["light"]}" transform="rotate(30 50 60)"/>'
                      for x in range(-80, 200, 28))
    stars = "".join(f'<path d="{star_path(x, y, 9, 4)}" fill="{GOLD["light"]}"/>'
                    for x, y in ((30, 10), (70, 30), (40, 60), (75, 90), (28, 110), (60, 140), (50, -20)))
    heart = f'<path d="{heart_path(210, 192, 22)}" fill="{CORAL["main"]}" stroke="{CORAL["dark"]}" stroke-width="4"/>'
    star = (f'<path d="{star_path(210, 190, 24, 11)}" fill="{GOLD["main"]}" stroke="{GOLD["dark"]}" stroke-width="4" '
            'stroke-linejoin="round"/>')
    gem = (f'<path d="M210 168 L230 186 L210 214 L190 186 Z" fill="{MINT["light"]}" stroke="{MINT["dark"]}" stroke-width="4" '
           'stroke-linejoin="round"/><path d="M190 186 L230 186" stroke="#ffffff" stroke-width="3"/>')
    card(1, PINK, "almond", ("url(#p1)", linear("p1", [(0, PINK["light"]), (0.5, PINK["main"]), (1, PINK["deep"])])),
         dots, star)
    card(2, MINT, "coffin", ("url(#p2)", linear("p2", [(0, MINT["light"]), (0.5, MINT["main"]), (1, MINT["deep"])])),
         stripes, heart)
    card(3, PURPLE, "stiletto", ("url(#p3)", linear("p3", [(0, "#6a3cc0"), (0.5, PURPLE["deep"]), (1, PURPLE["dark"])])),
         stars, gem)


def close_button():
    s = 110
    body = ('<circle cx="55" cy="55" r="48" fill="#2a0c22" fill-opacity="0.55" stroke="#ffffff" stroke-width="5"/>'
            '<path d="M37 37 L73 73 M73 37 L37 73" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>')
    write(GROUP, "Ad_Close", s, s, body, "", MAKER)


def countdown():
    s = 140
    defs = linear("ring", [(0, GOLD["hi"]), (1, GOLD["main"])])
    write(GROUP, "Ad_Countdown_Track", s, s,
          '<circle cx="70" cy="70" r="62" fill="#2a0c22" fill-opacity="0.55"/>'
          '<circle cx="70" cy="70" r="52" fill="none" stroke="#ffffff" stroke-width="10" opacity="0.25"/>', defs, MAKER)
    write(GROUP, "Ad_Countdown_Ring", s, s,
          '<circle cx="70" cy="70" r="52" fill="none" stroke="url(#ring)" stroke-width="10"/>'
          '<circle cx="70" cy="18" r="8" fill="#ffffff"/>', defs, MAKER)


def main():
    panel()
    app_icon()
    info_mark()
    pill_button(GROUP, "Ad_Button", 360, 120, MINT, MAKER)
    video_backdrop()
    cards()
    close_button()
    countdown()


if __name__ == "__main__":
    main()
