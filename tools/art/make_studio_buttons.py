#!/usr/bin/env python3
"""Round world buttons of the nail studio and match play (200 px, 1.11
units, like the menu's), and the two small answers of the Home question.
Icons are drawn white in the 200 x 200 button box, centred on (100, 96)."""
from buttons import round_button
from svgkit import CORAL, GOLD, MINT, PINK, PURPLE, twinkle_path

MAKER = "make_studio_buttons.py"

HAND = ('<rect x="66" y="86" width="66" height="62" rx="24" stroke="none"/>'
        + "".join(f'<rect x="{x}" y="{y}" width="15" height="{h}" rx="7.5" stroke="none"/>'
                  for x, y, h in ((67, 60, 52), (84, 48, 62), (101, 46, 64), (118, 56, 54)))
        + '<rect x="128" y="86" width="15" height="44" rx="7.5" transform="rotate(38 135 108)" stroke="none"/>')
NAIL = ('<path d="M66 122 L66 94 C66 68 88 46 98 40 C108 46 130 68 130 94 L130 122 C130 158 66 158 66 122 Z" '
        'stroke="none"/>') + f'<path d="{twinkle_path(144, 52, 17)}" stroke="none"/>'
NAIL_SHINE = '<rect x="78" y="74" width="11" height="58" rx="5.5" fill="{c}" stroke="none" opacity="0.5"/>'
PICTURE = ('<rect x="54" y="58" width="92" height="76" rx="12" fill="none" stroke-width="10"/>'
           '<path d="M62 126 L88 96 L106 114 L118 102 L140 126 Z" stroke="none"/>'
           '<circle cx="122" cy="80" r="9" stroke="none"/>')
BACK_CURVE = ('<path d="M128 134 C152 118 150 70 112 68 L80 68" fill="none" stroke-width="16" stroke-linecap="round"/>'
              '<path d="M90 46 L60 68 L90 90 Z" stroke-width="8" stroke-linejoin="round"/>')
TICK = '<path d="M62 98 L88 124 L140 70" fill="none" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
CROSS = '<path d="M70 66 L130 126 M130 66 L70 126" fill="none" stroke-width="22" stroke-linecap="round"/>'
CAMERA = ('<path d="M56 80 Q56 70 66 70 L80 70 L88 58 L112 58 L120 70 L134 70 Q144 70 144 80 L144 124 '
          'Q144 134 134 134 L66 134 Q56 134 56 124 Z" stroke="none"/>'
          '<circle cx="100" cy="101" r="21" fill="{c}" stroke="none"/><circle cx="100" cy="101" r="12" stroke="none"/>')
REPLAY = ('<path d="M130 72 A40 40 0 1 0 138 108" fill="none" stroke-width="16" stroke-linecap="round"/>'
          '<path d="M142 48 L140 86 L104 76 Z" stroke-width="6" stroke-linejoin="round"/>')
ARROW_R = ('<path d="M58 96 L120 96" fill="none" stroke-width="20" stroke-linecap="round"/>'
           '<path d="M108 62 L146 96 L108 130 Z" stroke-width="12" stroke-linejoin="round"/>')
ARROW_L = ('<path d="M142 96 L80 96" fill="none" stroke-width="20" stroke-linecap="round"/>'
           '<path d="M92 62 L54 96 L92 130 Z" stroke-width="12" stroke-linejoin="round"/>')
VIDEO = ('<rect x="52" y="62" width="96" height="68" rx="14" stroke="none"/>'
         '<path d="M90 80 L116 96 L90 112 Z" fill="{c}" stroke="{c}" stroke-width="6" stroke-linejoin="round"/>'
         '<path d="M82 140 L118 140" fill="none" stroke-width="9" stroke-linecap="round"/>')
UNDO = ('<path d="M84 80 L110 80 C158 80 158 140 110 140 L90 140" fill="none" stroke-width="16" '
        'stroke-linecap="round"/><path d="M94 54 L60 80 L94 106 Z" stroke-width="8" stroke-linejoin="round"/>')
ENLARGE = ('<circle cx="92" cy="88" r="32" fill="none" stroke-width="13"/>'
           '<path d="M116 112 L142 138" fill="none" stroke-width="18" stroke-linecap="round"/>'
           '<path d="M92 72 L92 104 M76 88 L108 88" fill="none" stroke-width="9" stroke-linecap="round"/>')


def coloured(icon, hue):
    """Fill an icon's cut-outs with the button's own deep tone."""
    return icon.replace("{c}", hue["deep"])


BUTTONS = [
    ("Button_Hand", PINK, HAND),
    ("Button_Nails", PURPLE, NAIL + NAIL_SHINE),
    ("Button_Bg", MINT, PICTURE),
    ("Button_Hand_Back", PURPLE, BACK_CURVE),
    ("Button_Done", MINT, TICK),
    ("Button_Camera", PURPLE, CAMERA),
    ("Button_Replay", GOLD, REPLAY),
    ("Button_Back", PINK, ARROW_L),
    ("Button_Forward", MINT, ARROW_R),
    ("Button_Backward", MINT, ARROW_L),
    ("Button_Video", GOLD, VIDEO),
    ("Button_Enlarge", PURPLE, ENLARGE),
    ("Button_Undo", CORAL, UNDO),
]


def main():
    for name, hue, icon in BUTTONS:
        round_button("studio/buttons", name, 200, hue, coloured(icon, hue), MAKER)
    round_button("studio/buttons", "Button_Tick", 120, MINT, TICK, MAKER)
    round_button("studio/buttons", "Button_Cross", 120, CORAL, CROSS, MAKER)


if __name__ == "__main__":
    main()
