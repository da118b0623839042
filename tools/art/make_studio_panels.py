#!/usr/bin/env python3
"""Interface images of the nail studio (1.5 px per canvas unit): the bottom
panel that slides in, the round buttons that sit on it (in layers, so the
game can tint the colour parts and swap pictures), the pattern-size slider,
the nail stars, the final-screen banner and frame and the Home question.
White or grey parts are the ones the game tints."""
from make_ui import ribbon, ribbon_defs
from svgkit import CREAM, GOLD, INK, MINT, PINK, PURPLE, drop_shadow, linear, radial, star_path, twinkle_path, write

MAKER = "make_studio_panels.py"
GROUP = "studio/ui"
GREY = dict(light="#ffffff", main="#ececec", deep="#c4c4c4", dark="#8a8a8a")


def bottom_panel():
    """1860 x 210: a cream tray with a pink rim and a lip along its top."""
    w, h = 1860, 210
    defs = (drop_shadow("shadow", 10, -6, 0.3)
            + linear("rim", [(0, PINK["light"]), (1, PINK["main"])])
            + linear("face", [(0, "#ffffff"), (1, CREAM)])
            + ('<pattern id="dots" width="48" height="48" patternUnits="userSpaceOnUse">'
               f'<circle cx="12" cy="12" r="4.5" fill="{PINK["hi"]}"/><circle cx="36" cy="36" r="4.5" fill="{PINK["hi"]}"/>'
               '</pattern>\n'))
    body = (f'<g filter="url(#shadow)"><rect x="14" y="22" width="{w - 28}" height="{h - 40}" rx="56" fill="url(#rim)" '
            f'stroke="{PINK["dark"]}" stroke-width="8"/></g>'
            f'<rect x="34" y="44" width="{w - 68}" height="{h - 84}" rx="40" fill="url(#face)"/>'
            f'<rect x="34" y="44" width="{w - 68}" height="{h - 84}" rx="40" fill="url(#dots)" opacity="0.7"/>'
            f'<rect x="34" y="44" width="{w - 68}" height="{h - 84}" rx="40" fill="none" stroke="{PINK["main"]}" '
            f'stroke-width="4" stroke-opacity="0.5"/>'
            f'<path d="M80 31 L{w - 80} 31" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.75"/>')
    write(GROUP, "Panel_Bottom", w, h, body, defs, MAKER)


POLISH = 150  # polish button, px


def polish_button():
    """Four stacked layers of one 150 px canvas:
    Polish_Button (the back, with the gold ring that marks the chosen colour),
    Polish_Button_Cover (child 0: a ring in the polish colour over the gold one,
    hidden on the chosen button), Polish_Bottle (child 1: the bottle's polish,
    tinted) and Polish_Bottle_Glass (child 2: cap, collar and glass shine)."""
    s = POLISH
    c = s / 2
    defs = (drop_shadow("shadow", 3, 4, 0.3) + radial("face", [(0, "#ffffff"), (0.8, "#fff7fb"), (1, "#f7e3ee")], cy=0.4)
            + linear("gold", [(0, GOLD["hi"]), (0.5, GOLD["main"]), (1, GOLD["deep"])])
            + linear("tint", [(0, GREY["light"]), (1, GREY["deep"])])
            + linear("body", [(0, GREY["deep"]), (0.3, GREY["light"]), (0.75, GREY["main"]), (1, GREY["deep"])], x2=1, y2=0)
            + linear("cap", [(0, INK), (0.35, "#93407a"), (0.6, "#5a1a44"), (1, INK)], x2=1, y2=0)
            + linear("collar", [(0, GOLD["hi"]), (0.5, GOLD["main"]), (1, GOLD["deep"])]))
    r = c - 8
    back = (f'<g filter="url(#shadow)"><circle cx="{c}" cy="{c - 3}" r="{r}" fill="url(#gold)" stroke="{GOLD["dark"]}" '
            f'stroke-width="6"/></g>'
            f'<circle cx="{c}" cy="{c - 3}" r="{r - 12}" fill="url(#face)" stroke="{GOLD["dark"]}" stroke-width="3"/>'
            + "".join(f'<path d="{twinkle_path(x, y, 10)}" fill="#ffffff"/>' for x, y in ((30, 30), (122, 118))))
    write(GROUP, "Polish_Button", s, s, back, defs, MAKER)
    cover = (f'<circle cx="{c}" cy="{c - 3}" r="{r - 6}" fill="none" stroke="url(#tint)" stroke-width="15"/>'
             f'<circle cx="{c}" cy="{c - 3}" r="{r + 1}" fill="none" stroke="{GREY["dark"]}" stroke-width="4"/>')
    write(GROUP, "Polish_Button_Cover", s, s, cover, defs, MAKER)
    body_d = "M50 70 Q50 62 58 62 L92 62 Q100 62 100 70 L102 106 Q102 118 90 118 L60 118 Q48 118 48 106 Z"
    write(GROUP, "Polish_Bottle", s, s, f'<path d="{body_d}" fill="url(#body)"/>', defs, MAKER)
    glass = (f'<path d="{body_d}" fill="none" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
             f'<rect x="57" y="70" width="9" height="38" rx="4.5" fill="#ffffff" opacity="0.75"/>'
             f'<circle cx="90" cy="108" r="3.5" fill="#ffffff" opacity="0.7"/>'
             f'<rect x="60" y="52" width="30" height="14" rx="4" fill="url(#collar)" stroke="{GOLD["dark"]}" stroke-width="3"/>'
             f'<rect x="63" y="18" width="24" height="38" rx="7" fill="url(#cap)" stroke="{INK}" stroke-width="4"/>'
             f'<rect x="68" y="23" width="5" height="26" rx="2.5" fill="#ffffff" opacity="0.4"/>')
    write(GROUP, "Polish_Bottle_Glass", s, s, glass, defs, MAKER)


def swatch_button():
    """Swatch_Button (back), Swatch_Fill (child 1, tinted) and Swatch_Gloss (on top), 120 px."""
    s, c = 120, 60
    defs = (drop_shadow("shadow", 3, 4, 0.3) + linear("rim", [(0, "#ffffff"), (1, "#f3dbe8")])
            + radial("fill", [(0, GREY["light"]), (0.7, GREY["main"]), (1, GREY["deep"])], cx=0.4, cy=0.35))
    write(GROUP, "Swatch_Button", s, s,
          f'<g filter="url(#shadow)"><circle cx="{c}" cy="{c - 3}" r="50" fill="url(#rim)" stroke="{PURPLE["dark"]}" '
          f'stroke-width="6"/></g>', defs, MAKER)
    write(GROUP, "Swatch_Fill", s, s, f'<circle cx="{c}" cy="{c - 3}" r="38" fill="url(#fill)"/>', defs, MAKER)
    write(GROUP, "Swatch_Gloss", s, s,
          f'<circle cx="{c}" cy="{c - 3}" r="38" fill="none" stroke="{GREY["dark"]}" stroke-width="3" opacity="0.5"/>'
          '<path d="M36 44 C42 32 54 26 66 26" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
          'opacity="0.85"/><circle cx="80" cy="72" r="4" fill="#ffffff" opacity="0.6"/>', defs, MAKER)


def pattern_button():
    """Pattern_Button (back) and Pattern_Button_Rim (over the pattern picture,
    child 0, which fits the 104 px window in the middle), 150 px. The window
    is white: the game tints the back dark under light patterns and light
    under dark ones, so every pattern stands out."""
    s = 150
    defs = drop_shadow("shadow", 3, 4, 0.3) + linear("rim", [(0, PURPLE["light"]), (1, PURPLE["main"])])
    write(GROUP, "Pattern_Button", s, s,
          f'<g filter="url(#shadow)"><rect x="10" y="8" width="130" height="130" rx="30" fill="#ffffff" '
          f'stroke="{PURPLE["dark"]}" stroke-width="6"/></g>'
          f'<rect x="23" y="21" width="104" height="104" rx="20" fill="#ffffff"/>', defs, MAKER)
    rim = (f'<path fill-rule="evenodd" fill="url(#rim)" d="M10 38 Q10 8 40 8 L110 8 Q140 8 140 38 L140 108 Q140 138 110 138 '
           f'L40 138 Q10 138 10 108 Z M23 41 Q23 21 43 21 L107 21 Q127 21 127 41 L127 105 Q127 125 107 125 L43 125 '
           f'Q23 125 23 105 Z"/>'
           f'<rect x="10" y="8" width="130" height="130" rx="30" fill="none" stroke="{PURPLE["dark"]}" stroke-width="6"/>'
           f'<rect x="23" y="21" width="104" height="104" rx="20" fill="none" stroke="{PURPLE["dark"]}" stroke-width="3"/>'
           '<path d="M30 16 L110 16" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    write(GROUP, "Pattern_Button_Rim", s, s, rim, defs, MAKER)


def sticker_frame():
    """Sticker_Button_Frame, 150 px: the round back a sticker button sits on."""
    s, c = 150, 75
    defs = (drop_shadow("shadow", 3, 4, 0.3) + radial("face", [(0, "#ffffff"), (0.75, MINT["hi"]), (1, MINT["light"])], cy=0.4))
    body = (f'<g filter="url(#shadow)"><circle cx="{c}" cy="{c - 3}" r="{c - 9}" fill="url(#face)" '
            f'stroke="{MINT["dark"]}" stroke-width="6"/></g>'
            f'<circle cx="{c}" cy="{c - 3}" r="{c - 19}" fill="none" stroke="#ffffff" stroke-width="4" '
            f'stroke-dasharray="10 8" stroke-linecap="round"/>')
    write(GROUP, "Sticker_Button_Frame", s, s, body, defs, MAKER)


def slider():
    """Slider_Track and Slider_Fill (600 x 60, the fill to be cut or scaled
    from the left) and the round Slider_Handle (90 px)."""
    w, h = 600, 60
    defs = (linear("track", [(0, "#e8d6e2"), (1, "#ffffff")]) + linear("fill", [(0, PINK["light"]), (1, PINK["deep"])])
            + radial("knob", [(0, "#ffffff"), (0.7, PINK["hi"]), (1, PINK["light"])], cx=0.4, cy=0.35)
            + drop_shadow("shadow", 3, 4, 0.3))
    write(GROUP, "Slider_Track", w, h,
          f'<rect x="8" y="10" width="{w - 16}" height="36" rx="18" fill="url(#track)" stroke="{PINK["dark"]}" '
          f'stroke-width="6"/>'
          + "".join(f'<circle cx="{x}" cy="28" r="3" fill="{PINK["light"]}"/>' for x in range(60, w - 40, 60)), defs, MAKER)
    write(GROUP, "Slider_Fill", w, h,
          f'<rect x="14" y="16" width="{w - 28}" height="24" rx="12" fill="url(#fill)"/>'
          f'<rect x="26" y="19" width="{w - 52}" height="6" rx="3" fill="#ffffff" opacity="0.55"/>', defs, MAKER)
    write(GROUP, "Slider_Handle", 90, 90,
          f'<g filter="url(#shadow)"><circle cx="45" cy="42" r="34" fill="url(#knob)" stroke="{PINK["dark"]}" '
          f'stroke-width="6"/></g>'
          f'<path d="{twinkle_path(45, 42, 15)}" fill="{PINK["main"]}"/>'
          '<path d="M27 32 C31 24 39 20 47 20" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>',
          defs, MAKER)


def nail_stars():
    """Nail_Star_Empty and Nail_Star_Lit, 120 px, the same geometry."""
    s = 120
    p = star_path(60, 64, 50, 25)
    defs = (linear("gold", [(0, GOLD["hi"]), (0.4, GOLD["light"]), (0.75, GOLD["main"]), (1, GOLD["deep"])])
            + linear("empty", [(0, "#f4e6ef"), (1, "#dcc3d3")]) + drop_shadow("shadow", 3, 4, 0.3))
    write(GROUP, "Nail_Star_Empty", s, s,
          f'<g filter="url(#shadow)"><path d="{p}" fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round"/></g>'
          f'<path d="{p}" fill="url(#empty)" stroke="#b892aa" stroke-width="5" stroke-linejoin="round"/>', defs, MAKER)
    write(GROUP, "Nail_Star_Lit", s, s,
          f'<g filter="url(#shadow)"><path d="{p}" fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round"/></g>'
          f'<path d="{p}" fill="url(#gold)" stroke="{GOLD["dark"]}" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M48 46 L58 32" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.85"/>'
          '<circle cx="74" cy="50" r="4" fill="#ffffff" opacity="0.7"/>', defs, MAKER)


def final_banner():
    """Final_Banner, 1140 x 300: a pink ribbon (the game writes its title) with
    a polish bottle and twinkles on each end."""
    w, h = 1140, 300
    defs = drop_shadow("shadow", 8, 10, 0.35) + ribbon_defs(PINK)
    body = (f'<g filter="url(#shadow)">{ribbon(w / 2, 70, 820, 150, PINK, tail=110, drop=40)}</g>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["dark"]}" stroke-width="3" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((90, 60, 30), (1050, 60, 30), (170, 250, 20),
                                                                   (980, 252, 22), (570, 36, 22))))
    write(GROUP, "Final_Banner", w, h, body, defs, MAKER)


def final_frame():
    """Final_Frame, drawn at 1920 x 1080 and rendered at half that (it is
    stretched over the screen): a scalloped photo border for the finished
    design, open in the middle, with a twinkle in each corner."""
    w, h = 1920, 1080
    defs = linear("edge", [(0, PINK["light"]), (1, PURPLE["light"])], x2=1, y2=1) + drop_shadow("shadow", 8, 0, 0.35)
    m = 34
    scallops = []
    step = 60
    for x in range(m, w - m, step):
        scallops.append(f'<circle cx="{x + step / 2}" cy="{m}" r="{step / 2}"/><circle cx="{x + step / 2}" cy="{h - m}" r="{step / 2}"/>')
    for y in range(m, h - m, step):
        scallops.append(f'<circle cx="{m}" cy="{y + step / 2}" r="{step / 2}"/><circle cx="{w - m}" cy="{y + step / 2}" r="{step / 2}"/>')
    body = (f'<g filter="url(#shadow)"><g fill="url(#edge)" stroke="{PINK["dark"]}" stroke-width="5">{"".join(scallops)}</g>'
            f'<path fill-rule="evenodd" fill="url(#edge)" d="M0 0 L{w} 0 L{w} {h} L0 {h} Z M{m} {m} L{w - m} {m} '
            f'L{w - m} {h - m} L{m} {h - m} Z"/></g>'
            f'<rect x="{m + 12}" y="{m + 12}" width="{w - 2 * m - 24}" height="{h - 2 * m - 24}" rx="24" fill="none" '
            f'stroke="#ffffff" stroke-width="6" stroke-dasharray="18 14" stroke-linecap="round" opacity="0.9"/>'
            + "".join(f'<path d="{twinkle_path(x, y, 40)}" fill="#ffffff" stroke="{GOLD["dark"]}" stroke-width="4" '
                      f'stroke-linejoin="round"/>' for x, y in ((70, 70), (w - 70, 70), (70, h - 70), (w - 70, h - 70))))
    write(GROUP, "Final_Frame", w, h, body, defs, MAKER, zoom=0.5)


def home_popup():
    """Home_Popup, 960 x 660: the 'leave the studio?' card with a pink ribbon;
    the game writes the title and the question and puts Button_Mint and
    Button_Pink (or Button_Tick and Button_Cross) on it."""
    w, h = 960, 660
    card_top, card_bottom = 70, h - 30
    ch = card_bottom - card_top
    defs = (drop_shadow("panel-shadow", 10, 12, 0.35) + linear("face", [(0, "#ffffff"), (1, CREAM)]) + ribbon_defs(PINK)
            + ('<pattern id="dots" width="56" height="56" patternUnits="userSpaceOnUse">'
               f'<circle cx="14" cy="14" r="5" fill="{PINK["hi"]}"/><circle cx="42" cy="42" r="5" fill="{PINK["hi"]}"/></pattern>\n'))
    body = (f'<g filter="url(#panel-shadow)"><rect x="20" y="{card_top}" width="{w - 40}" height="{ch}" rx="60" '
            f'fill="{PINK["light"]}" stroke="{PINK["dark"]}" stroke-width="8"/></g>'
            f'<rect x="40" y="{card_top + 20}" width="{w - 80}" height="{ch - 40}" rx="44" fill="url(#face)"/>'
            f'<rect x="40" y="{card_top + 20}" width="{w - 80}" height="{ch - 40}" rx="44" fill="url(#dots)" opacity="0.6"/>'
            + ribbon(w / 2, 18, 560, 112, PINK)
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="{GOLD["light"]}" stroke="{GOLD["dark"]}" stroke-width="3" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((56, card_top + 14, 24), (w - 56, card_bottom - 22, 22))))
    write(GROUP, "Home_Popup", w, h, body, defs, MAKER)


def main():
    bottom_panel()
    polish_button()
    swatch_button()
    pattern_button()
    sticker_frame()
    slider()
    nail_stars()
    final_banner()
    final_frame()
    home_popup()


if __name__ == "__main__":
    main()
