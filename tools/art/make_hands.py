#!/usr/bin/env python3
"""The studio's client hands in three skin tones ("hand-1" .. "hand-3") and
their fingertips ("hand-K-thumb", "hand-K-finger1" ..), which are drawn
over the hand and stay on screen when the zoom hides the hand itself.

Hand and fingertips come from the same shapes (rig.py), so a fingertip
lies exactly over its finger at rest; its lower end fades out into the
finger beneath."""
import os

import rig
import sprite_settings
from svgkit import ART

MAKER = "make_hands.py"

# light, medium, deep: highlight, middle and shaded tone, crease lines, outline
SKINS = [
    dict(hi="#ffe4d2", mid="#f8c8ab", lo="#e8a283", line="#cf8466", outline="#9a5443", shadow="#6a3328"),
    dict(hi="#f0c39b", mid="#d19a6e", lo="#a8704a", line="#875233", outline="#5e3420", shadow="#4a2414"),
    dict(hi="#b27a55", mid="#865236", lo="#5e3822", line="#3f2414", outline="#2b150a", shadow="#2b150a"),
]
PIECE_LEN = {"thumb": 2.2, "finger4": 2.5}


def write(folder, name, w, h, defs, body):
    path = os.path.join(ART, "studio", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<!-- Made by tools/art/{MAKER}; change it there and run it again. -->\n'
                f'<defs>\n{defs}</defs>\n{body}\n</svg>\n')


def skin_defs(s):
    return (f'<linearGradient id="finger" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{s["lo"]}"/><stop offset="0.3" stop-color="{s["hi"]}"/>'
            f'<stop offset="0.72" stop-color="{s["mid"]}"/><stop offset="1" stop-color="{s["lo"]}"/></linearGradient>\n'
            f'<linearGradient id="tipshine" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>\n')


def capsule(f, ppu):
    w = f.width * ppu
    return f'x="{-w / 2:.1f}" y="0" width="{w:.1f}" height="{f.length * ppu:.1f}" rx="{w / 2:.1f}"'


def frame(f, ppu, origin):
    """Transform into finger f's own frame (origin at its tip, y down along it, pixels)."""
    x, y = origin
    return f'translate({x:.1f} {y:.1f}) rotate({f.lean})'


def crease(cx, y, half, ppu, s, opacity=0.55):
    """Two soft arcs across a finger joint."""
    out = []
    for dy, k in ((0, 1.0), (0.075, 0.75)):
        yy = (y + dy) * ppu
        hh = half * k * ppu
        out.append(f'<path d="M{cx - hh:.1f} {yy:.1f} q{hh:.1f} {0.05 * ppu:.1f} {2 * hh:.1f} 0" fill="none" '
                   f'stroke="{s["line"]}" stroke-width="{0.035 * ppu:.1f}" stroke-linecap="round" opacity="{opacity}"/>')
    return "".join(out)


def cuticle_fold(f, ppu, s):
    """The skin fold around the nail's root, just outside the shared cuticle line."""
    k, q = f.k * ppu, f.k * f.squash * ppu

    def p(x, y):
        return f"{(x - 50) * k:.1f} {(y - rig.TIP_Y) * q:.1f}"
    d = f"M{p(-3, 112)} C{p(-3, 174)} {p(103, 174)} {p(103, 112)}"
    return (f'<path d="{d}" fill="none" stroke="{s["line"]}" stroke-width="{0.05 * ppu:.1f}" '
            f'stroke-linecap="round" opacity="0.45"/>'
            f'<path d="M{p(8, 150)} C{p(20, 182)} {p(80, 182)} {p(92, 150)}" fill="none" stroke="{s["lo"]}" '
            f'stroke-width="{0.06 * ppu:.1f}" stroke-linecap="round" opacity="0.35"/>')


def finger_details(f, ppu, s):
    """Tip shine, cuticle fold and joint creases, in the finger's frame."""
    w = f.width * ppu
    shine = (f'<ellipse cx="{-w * 0.16:.1f}" cy="{0.55 * ppu:.1f}" rx="{w * 0.13:.1f}" ry="{0.42 * ppu:.1f}" '
             f'fill="url(#tipshine)"/>')
    if f.name == "thumb":
        creases = crease(0, 1.95, f.width * 0.2, ppu, s)
    else:
        seen = (f.tip[1] - rig.KNUCKLE_Y) / f.axis[1]   # tip to knuckle
        creases = "".join(crease(0, seen * j, f.width * 0.2, ppu, s) for j in (0.43, 0.72))
    return shine + cuticle_fold(f, ppu, s) + creases


PALM = [  # hand units: the back of the hand, its top edge hidden under the fingers' roots
    ("M", (-3.20, 1.25)), ("C", (-3.38, -0.5), (-3.05, -3.0), (-2.65, -6.0)),
    ("L", (1.55, -6.0)), ("C", (1.75, -4.6), (2.25, -3.7), (2.42, -2.9)),
    ("C", (2.55, -2.0), (2.1, -0.6), (1.72, 0.35)), ("C", (1.6, 0.9), (1.45, 1.2), (1.40, 1.40)),
    ("C", (0.2, 1.75), (-2.0, 1.75), (-3.20, 1.25)),
]


def palm_path(ppu):
    out = []
    for cmd, *pts in PALM:
        out.append(cmd + " ".join("%.1f %.1f" % rig.hand_px(x, y, ppu) for x, y in pts))
    return " ".join(out) + " Z"


def hand(index, s):
    ppu = rig.HAND_PPU
    w, h = round(rig.HAND_W * ppu), round(rig.HAND_H * ppu)
    stroke = 2 * rig.OUTLINE * ppu
    fx = lambda f: frame(f, ppu, rig.hand_px(*f.tip, ppu))
    _, fade_top = rig.hand_px(0, 1.15, ppu)
    _, fade_bottom = rig.hand_px(0, -0.35, ppu)
    defs = (skin_defs(s)
            + f'<radialGradient id="palm" gradientUnits="userSpaceOnUse" cx="{w * 0.45:.0f}" cy="{h * 0.62:.0f}" '
              f'r="{w * 0.42:.0f}"><stop offset="0" stop-color="{s["hi"]}"/><stop offset="0.6" stop-color="{s["mid"]}"/>'
              f'<stop offset="1" stop-color="{s["lo"]}"/></radialGradient>\n'
            + f'<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="{fade_top:.0f}" x2="0" '
              f'y2="{fade_bottom:.0f}"><stop offset="0" stop-color="#fff" stop-opacity="0"/>'
              f'<stop offset="1" stop-color="#fff" stop-opacity="1"/></linearGradient>\n'
            + f'<mask id="palmfade" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
              f'<rect width="{w}" height="{h}" fill="url(#fade)"/></mask>\n'
            + f'<filter id="shadow" filterUnits="userSpaceOnUse" x="-100" y="-100" width="{w + 200}" height="{h + 200}">'
              f'<feGaussianBlur in="SourceAlpha" stdDeviation="9"/><feOffset dx="7" dy="12" result="b"/>'
              f'<feFlood flood-color="{s["shadow"]}" flood-opacity="0.3"/><feComposite in2="b" operator="in"/>'
              f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>\n')
    thumb, fingers = rig.FINGERS[0], rig.FINGERS[1:]
    outline = "".join(f'<g transform="{fx(f)}"><rect {capsule(f, ppu)}/></g>' for f in rig.FINGERS)
    outline += f'<path d="{palm_path(ppu)}"/>'
    fills = "".join(f'<g transform="{fx(f)}"><rect {capsule(f, ppu)} fill="url(#finger)"/>'
                    f'{finger_details(f, ppu, s)}</g>' for f in fingers)
    palm = f'<path d="{palm_path(ppu)}" fill="url(#palm)" mask="url(#palmfade)"/>'
    # The thumb lies over the palm; its root melts into it.
    root0, root1 = (thumb.length - 1.5) * ppu, (thumb.length - 0.5) * ppu
    defs += (f'<linearGradient id="thumbfade" gradientUnits="userSpaceOnUse" x1="0" y1="{root0:.0f}" x2="0" '
             f'y2="{root1:.0f}"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" '
             f'stop-opacity="0"/></linearGradient>\n'
             f'<mask id="thumbroot" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000">'
             f'<rect x="-2000" y="-2000" width="4000" height="4000" fill="url(#thumbfade)"/></mask>\n')
    palm += (f'<g transform="{fx(thumb)}"><g mask="url(#thumbroot)"><rect {capsule(thumb, ppu)} fill="url(#finger)"/></g>'
             f'{finger_details(thumb, ppu, s)}</g>')
    # Knuckle dimples at the roots of the fingers, the thumb's crease, a tendon hint.
    marks = []
    for f in fingers:
        x, y = rig.hand_px(*f.along((f.tip[1] - rig.KNUCKLE_Y) / f.axis[1]), ppu)
        half = f.width * 0.2 * ppu
        marks.append(f'<path d="M{x - half:.1f} {y:.1f} q{half:.1f} {-0.07 * ppu:.1f} {2 * half:.1f} 0" fill="none" '
                     f'stroke="{s["line"]}" stroke-width="{0.04 * ppu:.1f}" stroke-linecap="round" opacity="0.5"/>')
    body = (f'<g filter="url(#shadow)">'
            f'<g fill="{s["outline"]}" stroke="{s["outline"]}" stroke-width="{stroke:.1f}" stroke-linejoin="round">'
            f'{outline}</g><path d="{palm_path(ppu)}" fill="url(#palm)"/>{fills}{palm}{"".join(marks)}</g>')
    write("hands", f"hand-{index}", w, h, defs, body)


def piece(index, s, f):
    ppu = rig.FINGER_PPU
    length = PIECE_LEN.get(f.name, rig.PIECE_LEN)
    pad = rig.OUTLINE * ppu + 2
    w = round(f.width * ppu + 2 * pad)
    h = round(length * ppu + pad)
    stroke = 2 * rig.OUTLINE * ppu
    defs = (skin_defs(s)
            + f'<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="{h - 0.9 * ppu:.0f}" x2="0" '
              f'y2="{h:.0f}"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" '
              f'stop-opacity="0"/></linearGradient>\n'
            + f'<mask id="end" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
              f'<rect width="{w}" height="{h}" fill="url(#fade)"/></mask>\n')
    # Upright: the fingertip object takes the finger's turn, like its nail.
    lean0 = rig.Finger(f.name, f.tip, 0, f.width, f.length, f.nail, f.squash)
    body = (f'<g mask="url(#end)"><g transform="translate({w / 2:.1f} {pad:.1f})">'
            f'<rect {capsule(lean0, ppu)} fill="{s["outline"]}" stroke="{s["outline"]}" stroke-width="{stroke:.1f}"/>'
            f'<rect {capsule(lean0, ppu)} fill="url(#finger)"/>{finger_details(lean0, ppu, s)}</g></g>')
    write("hands", f"hand-{index}-{f.name}", w, h, defs, body)


def piece_geometry():
    """Per finger: size in px and the hand point of each fingertip sprite's centre."""
    out = {}
    ppu = rig.FINGER_PPU
    for f in rig.FINGERS:
        length = PIECE_LEN.get(f.name, rig.PIECE_LEN)
        pad = rig.OUTLINE * ppu + 2
        h = round(length * ppu + pad)
        down = h / 2 / ppu - pad / ppu   # canvas centre, measured down from the tip
        out[f.name] = dict(size=(round(f.width * ppu + 2 * pad), h), centre=f.along(down), down=down)
    return out


def main():
    settings = {}
    for i, s in enumerate(SKINS, start=1):
        hand(i, s)
        settings[f"hand-{i}"] = {"ppu": rig.HAND_PPU}
        for f in rig.FINGERS:
            piece(i, s, f)
            settings[f"hand-{i}-{f.name}"] = {"ppu": rig.FINGER_PPU}
    sprite_settings.update(settings)


if __name__ == "__main__":
    main()
