"""The almond nail outline, shared by the mode-card pictures and the gallery mask."""

# In a 100-wide box; y grows down from the tip (y = -36) to the cuticle (y = 157).
ALMOND = ("M4 70 C4 20 38 -30 50 -36 C62 -30 96 20 96 70 "
          "L96 130 C96 166 4 166 4 130 Z")
ALMOND_TOP, ALMOND_BOTTOM = -36, 157


def polished(x, y, scale, fill, outline, dots=None, turn=0):
    """A polished almond nail whose box starts at (x, y): fill colour or
    url(#...), an optional dot colour, a gloss streak."""
    clip_id = f"nail-{x:.0f}-{y:.0f}"
    spots = ""
    if dots:
        spots = "".join(f'<circle cx="{cx}" cy="{cy}" r="8" fill="{dots}"/>'
                        for cx, cy in [(50, 0), (28, 40), (72, 40), (50, 80), (22, 118), (78, 118), (50, 150)])
    return (f'<clipPath id="{clip_id}"><path d="{ALMOND}"/></clipPath>'
            f'<g transform="translate({x} {y}) rotate({turn} {50 * scale:.1f} {96 * scale:.1f}) scale({scale}) translate(0 {-ALMOND_TOP})">'
            f'<path d="{ALMOND}" fill="{outline}" stroke="{outline}" stroke-width="{10 / scale:.1f}" stroke-linejoin="round"/>'
            f'<path d="{ALMOND}" fill="{fill}"/>'
            f'<g clip-path="url(#{clip_id})">{spots}'
            f'<rect x="18" y="-20" width="14" height="150" rx="7" fill="#ffffff" opacity="0.55"/>'
            f'<ellipse cx="70" cy="30" rx="8" ry="5" fill="#ffffff" opacity="0.6"/></g>'
            f'</g>')
