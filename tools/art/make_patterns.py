#!/usr/bin/env python3
"""Nail patterns ("pattern-<name>"): white motifs, some see-through, on transparent,
512 x 512 px at 51.2 ppu (10 x 10 units). The game tints them with the pattern colour, scales
them with the size slider (0.2 to 0.3 covers a whole nail) and clips them
to the nail's outline, so each one fills its whole square evenly.

Every pattern but the French tip repeats seamlessly across its edges (its
motifs lie on a grid that divides the square, and whatever crosses an edge
comes back on the other side), so the game draws it with a ring of copies
and it covers the longest nail at the slider's smallest size too."""
import math
import os
import random

import sprite_settings
from svgkit import ART, star_path

MAKER = "make_patterns.py"
S = 600      # the drawing box
PX = 512     # rendered size
PPU = 51.2


def write(name, body, defs=""):
    folder = os.path.join(ART, "studio", "patterns")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"pattern-{name}.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{PX}" height="{PX}" viewBox="0 0 {S} {S}">\n'
                f'<!-- Made by tools/art/{MAKER}; change it there and run it again. -->\n'
                f'<defs>\n{defs}</defs>\n{body}\n</svg>\n')


def grid(cell, offset_rows=True, margin=1):
    """Centres of an (optionally brick-offset) grid covering the square and a
    cell beyond it, with the cell's indices wrapped around the square, so a
    motif that depends on them repeats across the edges. The cell divides
    the square into an even number of rows."""
    n = round(S / cell)
    assert n * cell == S and n % 2 == 0, cell
    for j in range(-margin, n + margin):
        for i in range(-margin, n + margin):
            dx = cell / 2 if offset_rows and j % 2 else 0
            yield i * cell + dx + cell / 2, j * cell + cell / 2, i % n, j % n


def wrapped(x, y, reach):
    """(x, y) and its copies a square away, for a motif within `reach` of an edge."""
    for dx in (-S, 0, S):
        for dy in (-S, 0, S):
            if -reach <= x + dx <= S + reach and -reach <= y + dy <= S + reach:
                yield x + dx, y + dy


def heart(cx, cy, r):
    return (f"M{cx} {cy + r * 0.85} C{cx - r * 1.25} {cy - r * 0.05} {cx - r * 0.7} {cy - r * 1.05} "
            f"{cx} {cy - r * 0.45} C{cx + r * 0.7} {cy - r * 1.05} {cx + r * 1.25} {cy - r * 0.05} "
            f"{cx} {cy + r * 0.85} Z")


def dots():
    body = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="14" fill="#fff"/>' for x, y, _, _ in grid(60))
    write("dots", body)


def stripes():
    """At 45 degrees, seven stripes to the square's width: a stripe leaving
    one edge comes back in step on the other."""
    step = S / (7 * math.sqrt(2))
    lines = "".join(f'<rect x="{300 + k * step - 13:.2f}" y="-600" width="26" height="1800" fill="#fff"/>'
                    f'<rect x="{300 + k * step + 25:.2f}" y="-600" width="6" height="1800" fill="#fff" opacity="0.55"/>'
                    for k in range(-15, 16))
    write("stripes", f'<g transform="rotate(45 300 300)">{lines}</g>')


def hearts():
    body = "".join(f'<path d="{heart(x, y, 17)}" fill="#fff" transform="rotate({-14 if (i + j) % 2 else 12} {x:.1f} {y:.1f})"/>'
                   for x, y, i, j in grid(75))
    write("hearts", body)


def leopard():
    spots = []
    for x, y, i, j in grid(75):
        rng = random.Random(5000 + 97 * i + j)
        x += rng.uniform(-14, 14)
        y += rng.uniform(-14, 14)
        r = rng.uniform(14, 21)
        pts = []
        for k in range(9):
            a = 2 * math.pi * k / 9
            rr = r * rng.uniform(0.8, 1.2)
            pts.append((x + rr * math.cos(a), y + rr * 0.85 * math.sin(a)))
        blob = "M" + " ".join(f"{px:.1f} {py:.1f}" for px, py in pts) + " Z"
        # A rosette: grey middle, broken white ring.
        spots.append(f'<path d="{blob}" fill="#fff" fill-opacity="0.4" stroke="#ffffff" stroke-width="9" '
                     f'stroke-dasharray="{r * 1.4:.0f} {r * 0.5:.0f}" stroke-linejoin="round" stroke-linecap="round"/>')
    write("leopard", "".join(spots))


def zigzag():
    rows = []
    for y in range(-60, S + 60, 60):
        pts = " ".join(f"{x} {y + (0 if (x // 50) % 2 == 0 else 28)}" for x in range(-100, S + 150, 50))
        rows.append(f'<polyline points="{pts}" fill="none" stroke="#fff" stroke-width="15" stroke-linejoin="round"/>')
    write("zigzag", "".join(rows))


def stars():
    body = []
    for x, y, i, j in grid(75):
        body.append(f'<path d="{star_path(x, y, 20, 9, turn=(i * 7 + j * 11) % 30 - 15)}" fill="#fff" '
                    f'stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')
        body.append(f'<circle cx="{x + 40:.1f}" cy="{y + 4:.1f}" r="4" fill="#fff" opacity="0.7"/>')
    write("stars", "".join(body))


def flowers():
    body = []
    for x, y, i, j in grid(100):
        turn = (i * 23 + j * 41) % 72
        petals = "".join(f'<ellipse cx="{x:.1f}" cy="{y - 16:.1f}" rx="10" ry="15" fill="#fff" '
                         f'transform="rotate({turn + k * 72} {x:.1f} {y:.1f})"/>' for k in range(5))
        body.append(petals + f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="#fff" opacity="0.45"/>'
                    f'<circle cx="{x + 48:.1f}" cy="{y + 44:.1f}" r="5" fill="#fff" opacity="0.8"/>')
    write("flowers", "".join(body))


def checks():
    """Gingham: two sets of translucent bands, brighter where they cross."""
    bands = "".join(f'<rect x="{x}" y="0" width="30" height="{S}" fill="#fff" opacity="0.55"/>' for x in range(0, S, 60))
    bands += "".join(f'<rect x="0" y="{y}" width="{S}" height="30" fill="#fff" opacity="0.55"/>' for y in range(0, S, 60))
    write("checks", bands)


def waves():
    rows = []
    for y in range(-20, S + 40, 50):
        d = f"M-60 {y}" + "".join(f" q30 -22 60 0 t60 0" for _ in range(12))
        rows.append(f'<path d="{d}" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round"/>')
        rows.append(f'<path d="{d}" transform="translate(0 15)" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="4" '
                    f'stroke-linecap="round"/>')
    write("waves", "".join(rows))


def french():
    """The French tip: white above a smile line that rises towards the sides.
    With the pattern centred on the nail, the line crosses every shape's free edge."""
    body = ('<path d="M-10 -10 L610 -10 L610 205 C470 300 130 300 -10 205 Z" fill="#fff"/>'
            '<path d="M-10 205 C130 300 470 300 610 205" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="8" transform="translate(0 10)"/>')
    write("french", body)


def marble():
    """Veins that wander across the square and meet themselves across its
    edges: each is a sum of waves whose lengths divide the square, climbing
    half a square over its width, drawn again every half square down."""
    rng = random.Random(9)
    veins = []
    for _ in range(12):
        y0 = rng.uniform(0, S / 2)
        waves = [(rng.uniform(8, 30), k, rng.uniform(0, 2 * math.pi)) for k in (1, 2, 3)]
        w = rng.choice([2.5, 3.5, 5, 8, 12])
        opacity = rng.uniform(0.55, 1)
        for copy in range(-3, 4):
            pts = []
            for step in range(0, 61):
                x = -60 + step * 12
                y = y0 + copy * S / 2 - 0.5 * x + sum(a * math.sin(2 * math.pi * k * x / S + p) for a, k, p in waves)
                pts.append(f"{x:.0f} {y:.1f}")
            veins.append(f'<polyline points="{" ".join(pts)}" fill="none" stroke="#fff" stroke-width="{w:.1f}" '
                         f'stroke-linecap="round" stroke-linejoin="round" opacity="{opacity:.2f}"/>')
    write("marble", "".join(veins))


def glitter():
    rng = random.Random(3)
    specks = []
    for _ in range(900):
        x0, y0 = rng.uniform(0, S), rng.uniform(0, S)
        r = rng.choice([2, 2.5, 3, 3.5, 5])
        alpha = rng.choice([1, 1, 0.75, 0.5])
        specks += [f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#fff" opacity="{alpha}"/>'
                   for x, y in wrapped(x0, y0, r)]
    for _ in range(40):
        x0, y0 = rng.uniform(0, S), rng.uniform(0, S)
        r = rng.uniform(7, 11)
        specks += [f'<path d="M{x:.0f} {y - r:.0f} L{x + r * 0.25:.1f} {y:.0f} L{x:.0f} {y + r:.0f} '
                   f'L{x - r * 0.25:.1f} {y:.0f} Z M{x - r:.0f} {y:.0f} L{x:.0f} {y - r * 0.25:.1f} '
                   f'L{x + r:.0f} {y:.0f} L{x:.0f} {y + r * 0.25:.1f} Z" fill="#fff"/>'
                   for x, y in wrapped(x0, y0, r)]
    write("glitter", "".join(specks))


def sprinkles():
    bits = []
    for x, y, i, j in grid(50, offset_rows=True):
        rng = random.Random(12000 + 97 * i + j)
        x += rng.uniform(-12, 12)
        y += rng.uniform(-12, 12)
        a = rng.uniform(0, 180)
        alpha = rng.choice([1, 1, 0.6])
        bits.append(f'<rect x="{x - 11:.1f}" y="{y - 4:.1f}" width="22" height="8" rx="4" fill="#fff" opacity="{alpha}" '
                    f'transform="rotate({a:.0f} {x:.1f} {y:.1f})"/>')
    write("sprinkles", "".join(bits))


PATTERNS = [dots, stripes, hearts, leopard, zigzag, stars, flowers, checks, waves, french, marble, glitter,
            sprinkles]


def main():
    for make in PATTERNS:
        make()
    # The French tip is a tip, not a repeat: drawn once, where the nail ends.
    sprite_settings.update({f"pattern-{make.__name__}": {"ppu": PPU, **({} if make is french else {"tiles": True})}
                            for make in PATTERNS})


if __name__ == "__main__":
    main()
