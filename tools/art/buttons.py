"""The two button bodies of the game: round (icon buttons, play, close) and
pill (text buttons; the game writes the label). Both are a white rim in a
dark outline, a darker lip below the face for depth, a gradient face, a
gloss on top and a soft drop shadow."""
from svgkit import drop_shadow, linear, write


def round_button(group, name, size, hue, icon, maker, icon_shade=True):
    """icon: SVG drawn in a 200 x 200 box centred on (100, 96), white on the face."""
    k = size / 200
    defs = (linear("face", [(0, hue["light"]), (0.5, hue["main"]), (1, hue["deep"])])
            + linear("gloss", [(0, "#ffffff", 0.75), (1, "#ffffff", 0.05)])
            + drop_shadow("shadow", 4, 6, 0.35))
    shade = (f'<g transform="translate(0 5)" fill="{hue["dark"]}" stroke="{hue["dark"]}" opacity="0.45">{icon}</g>'
             if icon_shade else "")
    body = (f'<g transform="scale({k})">'
            f'<g filter="url(#shadow)"><circle cx="100" cy="96" r="88" fill="#ffffff" stroke="{hue["dark"]}" '
            f'stroke-width="7"/></g>'
            f'<circle cx="100" cy="102" r="75" fill="{hue["dark"]}" opacity="0.55"/>'
            f'<circle cx="100" cy="96" r="75" fill="url(#face)"/>'
            f'<path d="M44 80 C50 40 150 40 156 80 C140 62 60 62 44 80 Z" fill="url(#gloss)"/>'
            f'{shade}<g fill="#ffffff" stroke="#ffffff">{icon}</g>'
            f'</g>')
    write(group, name, size, size, body, defs, maker)


def pill_button(group, name, width, height, hue, maker):
    """A text button body: the face keeps its middle free for the label."""
    pad_x, top = 12, 8
    face_h = height - 33
    w = width - 2 * pad_x
    r = face_h / 2
    defs = (linear("face", [(0, hue["light"]), (0.45, hue["main"]), (1, hue["deep"])])
            + linear("gloss", [(0, "#ffffff", 0.8), (1, "#ffffff", 0.2)])
            + drop_shadow("shadow", 4, 6, 0.35))
    body = (f'<g filter="url(#shadow)"><rect x="{pad_x}" y="{top}" width="{w}" height="{face_h + 10}" rx="{r}" '
            f'fill="{hue["deep"]}" stroke="{hue["dark"]}" stroke-width="7"/></g>'
            f'<rect x="{pad_x}" y="{top}" width="{w}" height="{face_h}" rx="{r}" fill="url(#face)"/>'
            f'<rect x="{pad_x + r * 0.6:.1f}" y="{top + 8}" width="{w - r * 1.2:.1f}" height="{face_h * 0.3:.1f}" '
            f'rx="{face_h * 0.15:.1f}" fill="url(#gloss)"/>'
            f'<circle cx="{pad_x + r * 0.45:.1f}" cy="{top + face_h * 0.32:.1f}" r="5" fill="#ffffff" opacity="0.85"/>'
            f'<rect x="{pad_x}" y="{top}" width="{w}" height="{face_h + 10}" rx="{r}" fill="none" '
            f'stroke="{hue["dark"]}" stroke-width="7"/>')
    write(group, name, width, height, body, defs, maker)
