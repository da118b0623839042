"""Shared palette, filters and shapes for the generated front-screen art.

Every generator writes plain SVG files into assets/art/<group>/; the build
renders them (tools/art.cmake), so Python is needed only to change the art.
The palette here is the one written down in assets/ART.md.
"""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

# Each hue: hi (highlight), light, main, deep (shaded side), dark (outline).
PINK = dict(hi="#ffd3e6", light="#ff9cc6", main="#ff5fa2", deep="#e0337f", dark="#8c1d5a")
PURPLE = dict(hi="#ece0ff", light="#c9a8ff", main="#a070f0", deep="#7b48d0", dark="#4a2490")
MINT = dict(hi="#dcfff4", light="#9ff0d8", main="#4fd8b4", deep="#21b08f", dark="#0e6e5c")
GOLD = dict(hi="#fff6c2", light="#ffe27a", main="#ffc83d", deep="#f59f0b", dark="#b35c00")
CORAL = dict(hi="#ffe0d6", light="#ffad94", main="#ff7a6b", deep="#e8505a", dark="#8c2436")
PLUM = "#6b1f4f"      # outlines of neutral things, dark text
INK = "#4a1538"       # the darkest tone: icon shade, glass caps
CREAM = "#fff7fb"     # panel faces
SHADOW = "#5a1a44"    # colour of every drop shadow


def write(group, name, width, height, body, defs, maker, zoom=1, folder=None):
    """Write assets/art/<group>/<name>.svg, width x height px at 1920x1080;
    zoom below 1 renders a soft picture smaller, to be shown stretched.
    folder (from the repository's root) puts a picture that is no sprite
    elsewhere."""
    folder = os.path.join(ROOT, folder) if folder else os.path.join(ART, group)
    os.makedirs(folder, exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * zoom:g}" height="{height * zoom:g}" '
            f'viewBox="0 0 {width} {height}">\n'
            f'<!-- Made by tools/art/{maker}; change it there and run it again. -->\n'
            f'<defs>\n{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def stops(pairs):
    """[(offset, colour) or (offset, colour, opacity)] as <stop> elements."""
    out = []
    for p in pairs:
        op = f' stop-opacity="{p[2]}"' if len(p) > 2 else ""
        out.append(f'<stop offset="{p[0]}" stop-color="{p[1]}"{op}/>')
    return "".join(out)


def linear(gid, pairs, x1=0, y1=0, x2=0, y2=1, user=None):
    """A linear gradient, top to bottom unless told; user=(x1,y1,x2,y2) in user space."""
    if user:
        x1, y1, x2, y2 = user
        return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
                f'x2="{x2}" y2="{y2}">{stops(pairs)}</linearGradient>\n')
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{stops(pairs)}</linearGradient>\n')


def radial(gid, pairs, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}>'
            f'{stops(pairs)}</radialGradient>\n')


def falloff(fn, count=14, colour="#ffffff"):
    """Gradient stops that follow alpha = fn(t) from the centre (t = 0) to the edge (t = 1)."""
    return [(round(i / (count - 1), 3), colour, round(fn(i / (count - 1)), 3)) for i in range(count)]


def smoothstep(e0, e1, t):
    x = min(1.0, max(0.0, (t - e0) / (e1 - e0)))
    return x * x * (3 - 2 * x)


def drop_shadow(fid, blur, dy, opacity=0.32, dx=0):
    """The one soft drop shadow of the game: blurred, offset down, plum-tinted.

    Its region is the whole drawing (not a share of the shape's box), so
    the shadow of a thin stroke is never cut off.
    """
    return (f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" height="6000" '
            f'color-interpolation-filters="sRGB">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dx="{dx}" dy="{dy}" result="b"/>'
            f'<feFlood flood-color="{SHADOW}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>\n')


def star_path(cx, cy, r_out, r_in=None, points=5, turn=0.0):
    """A star with slightly rounded tips when drawn with a round-joined stroke."""
    r_in = r_in or r_out * 0.5
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def twinkle_path(cx, cy, r, waist=0.16):
    """A 4-point twinkle: the sparkle of every screen."""
    w = r * waist
    return (f"M{cx} {cy - r} Q{cx + w} {cy - w} {cx + r} {cy} Q{cx + w} {cy + w} {cx} {cy + r} "
            f"Q{cx - w} {cy + w} {cx - r} {cy} Q{cx - w} {cy - w} {cx} {cy - r} Z")
