#!/usr/bin/env python3
"""Round world buttons of the main menu and the mode selection."""
from buttons import round_button
from svgkit import CORAL, GOLD, MINT, PINK, PURPLE, star_path

MAKER = "make_menu.py"

# Icons in the 200 x 200 button box, centred on (100, 96).
PLAY = ('<path d="M82 60 L138 96 L82 132 Z" stroke-width="18" stroke-linejoin="round"/>')
APPS = "".join(f'<rect x="{x}" y="{y}" width="32" height="32" rx="9" stroke="none"/>'
               for x in (63, 105) for y in (59, 101))
STAR = f'<path d="{star_path(100, 99, 46, 21)}" stroke-width="10" stroke-linejoin="round"/>'
SHIELD = ('<path d="M100 50 L140 64 L140 96 C140 122 122 140 100 148 C78 140 60 122 60 96 L60 64 Z" '
          'stroke-width="8" stroke-linejoin="round"/>')
HOUSE = ('<path d="M100 52 L148 94 L134 94 L134 140 L66 140 L66 94 L52 94 Z" stroke-width="10" '
         'stroke-linejoin="round"/><rect x="120" y="56" width="14" height="26" rx="3" stroke="none"/>')
# A speaker: box and cone on the left, waves or a cross on the right.
SPEAKER = ('<path d="M54 80 L74 80 L100 58 L100 134 L74 112 L54 112 Z" stroke-width="10" '
           'stroke-linejoin="round"/>')
WAVES = ('<path d="M116 78 A26 26 0 0 1 116 114" fill="none" stroke-width="10" stroke-linecap="round"/>'
         '<path d="M130 64 A46 46 0 0 1 130 128" fill="none" stroke-width="10" stroke-linecap="round"/>')
CROSS = ('<path d="M118 80 L146 112 M146 80 L118 112" fill="none" stroke-width="11" '
         'stroke-linecap="round"/>')


def lock(hue):
    """The lock on the shield, in the button's own colour."""
    return (f'<path d="M88 96 L88 86 A12 12 0 0 1 112 86 L112 96" fill="none" stroke="{hue["deep"]}" '
            f'stroke-width="7" stroke-linecap="round"/>'
            f'<rect x="80" y="94" width="40" height="32" rx="8" fill="{hue["deep"]}" stroke="none"/>'
            f'<circle cx="100" cy="108" r="5" fill="#ffffff" stroke="none"/>'
            f'<rect x="98" y="108" width="4" height="10" rx="2" fill="#ffffff" stroke="none"/>')


def door(hue):
    return (f'<path d="M88 140 L88 114 A12 12 0 0 1 112 114 L112 140 Z" fill="{hue["deep"]}" stroke="none"/>'
            f'<circle cx="107" cy="127" r="2.5" fill="#ffffff" stroke="none"/>')


def main():
    round_button("shell", "Play_Button", 360, PINK, PLAY, MAKER)
    round_button("shell", "Button_More", 200, PURPLE, APPS, MAKER)
    round_button("shell", "Button_Rate", 200, GOLD, STAR, MAKER)
    round_button("shell", "Button_Privacy", 200, MINT, SHIELD + lock(MINT), MAKER)
    round_button("shell", "Button_Home", 200, PINK, HOUSE + door(PINK), MAKER)
    round_button("shell", "Button_Sound_On", 200, CORAL, SPEAKER + WAVES, MAKER)
    round_button("shell", "Button_Sound_Off", 200, CORAL, SPEAKER + CROSS, MAKER)


if __name__ == "__main__":
    main()
