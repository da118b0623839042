"""Decorations shared by the backgrounds, the logo and the icon: polish
bottles, bokeh dots and twinkles."""
import random

from svgkit import GOLD, INK, linear, radial, twinkle_path

BOTTLE_W, BOTTLE_H = 160, 300


def bottle_defs(prefix, hues):
    """Gradients for bottle() in each hue of hues (a dict name -> hue)."""
    out = linear(f"{prefix}cap", [(0, INK), (0.35, "#93407a"), (0.6, "#5a1a44"), (1, INK)], x2=1, y2=0)
    out += linear(f"{prefix}collar", [(0, GOLD["hi"]), (0.5, GOLD["main"]), (1, GOLD["deep"])])
    out += linear(f"{prefix}glint", [(0, "#ffffff", 0.9), (1, "#ffffff", 0.15)])
    for name, hue in hues.items():
        out += linear(f"{prefix}body-{name}",
                      [(0, hue["light"]), (0.3, hue["main"]), (0.75, hue["main"]), (1, hue["deep"])], x2=1, y2=0)
        out += linear(f"{prefix}shine-{name}", [(0, "#ffffff", 0.45), (0.35, "#ffffff", 0)])
    return out


def bottle(prefix, name, hue, x, y, scale=1.0, turn=0.0, shadow=None):
    """A polish bottle whose box (BOTTLE_W x BOTTLE_H) starts at (x, y).

    The silhouette is first drawn with a fat outline-coloured stroke and the
    fills go on top of it, which leaves one clean outer line.
    """
    cap = 'x="50" y="0" width="60" height="122" rx="18"'
    collar = 'x="38" y="112" width="84" height="28" rx="10"'
    body = 'x="8" y="132" width="144" height="164" rx="48"'
    filt = f' filter="url(#{shadow})"' if shadow else ""
    cx, cy = BOTTLE_W / 2, BOTTLE_H / 2
    return (
        f'<g transform="translate({x} {y}) rotate({turn} {cx * scale} {cy * scale}) scale({scale})"{filt}>'
        f'<g fill="{hue["dark"]}" stroke="{hue["dark"]}" stroke-width="14" stroke-linejoin="round">'
        f'<rect {cap}/><rect {collar}/><rect {body}/></g>'
        f'<rect {body} fill="url(#{prefix}body-{name})"/>'
        f'<rect {body} fill="url(#{prefix}shine-{name})"/>'
        f'<rect {cap} fill="url(#{prefix}cap)"/>'
        f'<rect x="62" y="12" width="10" height="96" rx="5" fill="#ffffff" opacity="0.35"/>'
        f'<rect {collar} fill="url(#{prefix}collar)"/>'
        f'<rect x="26" y="170" width="18" height="84" rx="9" fill="url(#{prefix}glint)"/>'
        f'<circle cx="35" cy="270" r="7" fill="#ffffff" opacity="0.6"/>'
        f'<path d="M112 158 q22 8 24 34" fill="none" stroke="#ffffff" stroke-width="7" '
        f'stroke-linecap="round" opacity="0.45"/>'
        f'</g>')


def bokeh_defs(gid="bokeh", colour="#ffffff"):
    return radial(gid, [(0, colour, 0.55), (0.6, colour, 0.4), (0.85, colour, 0.18), (1, colour, 0)])


def bokeh(seed, count, width, height, r_min, r_max, gid="bokeh", keep_out=None, opacity=(0.35, 0.9)):
    """Soft dots scattered at random (seeded, so the art is reproducible).

    keep_out=(cx, cy, rx, ry) leaves an ellipse free for the screen's content.
    """
    rng = random.Random(seed)
    dots = []
    while len(dots) < count:
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        if keep_out:
            kx, ky, krx, kry = keep_out
            if ((x - kx) / krx) ** 2 + ((y - ky) / kry) ** 2 < 1:
                continue
        r = rng.uniform(r_min, r_max)
        op = rng.uniform(*opacity)
        dots.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="url(#{gid})" opacity="{op:.2f}"/>')
    return "".join(dots)


def twinkle_defs(gid="twinkle"):
    return radial(gid, [(0, "#ffffff"), (0.45, "#fffbe6"), (1, GOLD["light"])])


def twinkles(points, gid="twinkle", glow=None):
    """Twinkles at [(x, y, r)], white in the middle, gold at the tips."""
    out = []
    for x, y, r in points:
        if glow:
            out.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.9:.1f}" fill="url(#{glow})"/>')
        out.append(f'<path d="{twinkle_path(x, y, r)}" fill="url(#{gid})"/>')
    return "".join(out)
