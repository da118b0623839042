#!/usr/bin/env python3
"""Small white sprites that the game tints, scales and fades: particles,
glows and plain fills."""
from svgkit import GOLD, falloff, radial, smoothstep, stops, twinkle_path, write

MAKER = "make_fx.py"


def sparkle():
    """A 4-point twinkle with a fainter diagonal one behind it, white in the
    middle turning gold at the tips, on a small glow."""
    defs = (radial("core", [(0, "#ffffff"), (0.4, "#fffbe6"), (1, GOLD["light"])])
            + radial("halo", falloff(lambda t: 0.6 * (1 - smoothstep(0, 1, t)) ** 2, colour="#fff6c2")))
    diagonal = twinkle_path(24, 24, 14, 0.2)
    body = (f'<circle cx="24" cy="24" r="24" fill="url(#halo)"/>'
            f'<path d="{diagonal}" transform="rotate(45 24 24)" fill="url(#core)" opacity="0.7"/>'
            f'<path d="{twinkle_path(24, 24, 23, 0.14)}" fill="url(#core)"/>'
            f'<circle cx="24" cy="24" r="3.5" fill="#ffffff"/>')
    write("fx", "Sparkle", 48, 48, body, defs, MAKER)


def confetti():
    """White so the game can tint it; a faint shade gives it a paper bend."""
    defs = ('<linearGradient id="paper" x1="0" y1="0" x2="0.3" y2="1">'
            + stops([(0, "#ffffff"), (0.6, "#f4f4f4"), (1, "#dedede")]) + '</linearGradient>\n')
    body = '<rect x="1" y="1" width="22" height="12" rx="3.5" fill="url(#paper)"/>'
    write("fx", "Confetti", 24, 14, body, defs, MAKER)


def soft_dot():
    defs = radial("dot", falloff(lambda t: 1 - smoothstep(0.3, 1, t)))
    write("fx", "Soft_Dot", 32, 32, '<circle cx="16" cy="16" r="16" fill="url(#dot)"/>', defs, MAKER)


def white():
    write("fx", "White", 16, 16, '<rect width="16" height="16" fill="#ffffff"/>', "", MAKER)


def glow():
    defs = radial("glow", falloff(lambda t: (1 - smoothstep(0, 1, t)) ** 1.6, count=18))
    write("fx", "Glow", 256, 256, '<circle cx="128" cy="128" r="128" fill="url(#glow)"/>', defs, MAKER)


if __name__ == "__main__":
    sparkle()
    confetti()
    soft_dot()
    white()
    glow()
