"""Geometry of the studio's hand-and-nail rig, shared by the hand, finger
and nail generators and by the layout page they write.

Hand units: the hand sprite's own space at scale 1, origin at its centre,
y up. A finger is a capsule hanging from its tip: `tip` is the top of its
rounded end, `lean` turns it clockwise (top to the right) in degrees.
Nail design space is the 100-wide box of the nail outlines (x right, y
down): the cuticle ends at y = 157 and the fingertip crosses y = TIP_Y, so
long shapes run past the fingertip and short ones stop just under it.
"""
import math
from dataclasses import dataclass

HAND_W, HAND_H = 8.0, 11.4      # hand sprite, hand units
HAND_PPU = 70                   # shown at 0.55 x 180 = 99 px per hand unit at rest on a 1920 screen, 66 at 1280
NAIL_PPU = 300                  # the zoom shows 2.8 x 180 = 504 px per unit on a 1920 screen
MASK_PPU = 150                  # the mask is only sampled by the painting surface: half the density is enough
GLOSS_PPU = 120                 # the gloss is soft light
FINGER_PPU = 200                # the fingertips, seen at the zoom behind the nail (soft skin, no fine detail)
OUTLINE = 0.075                 # skin outline width, hand units
KNUCKLE_Y = 0.9                 # the knuckles of the four fingers lie about this high
PIECE_LEN = 2.9                 # a fingertip piece reaches this far down its finger

TIP_Y = 22                      # design y where the fingertip ends
CUTICLE_Y = 157
BOX_TOP, BOX_BOTTOM = -54, 163  # design y range of every nail canvas (stiletto tip .. cuticle + stroke)
BOX_LEFT, BOX_RIGHT = -6, 106
CENTRE_X, CENTRE_Y = (BOX_LEFT + BOX_RIGHT) / 2, (BOX_TOP + BOX_BOTTOM) / 2

REST_POS, REST_SCALE = (0.09, -0.72), 0.55
ZOOM = (2.8, 2.5)
ZOOM_TARGET = (0.0, 0.55)       # world point where the zoomed nail's centre lands (clear of the bottom panel)


@dataclass(frozen=True)
class Finger:
    name: str        # sprite suffix: thumb, finger1 .. finger4
    tip: tuple       # hand units
    lean: float      # degrees clockwise
    width: float     # finger width, hand units
    length: float    # tip to the end of the capsule, hand units
    nail: float      # nail width / finger width
    squash: float    # nail length factor

    @property
    def k(self):
        """Hand units per nail design unit across the nail."""
        return self.width * self.nail / 100

    @property
    def axis(self):
        """Unit vector from the finger's base towards its tip."""
        a = math.radians(self.lean)
        return (math.sin(a), math.cos(a))

    def along(self, down, across=0.0):
        """Hand point `down` units below the tip along the finger, `across` to its right."""
        ax, ay = self.axis
        return (self.tip[0] - ax * down + ay * across, self.tip[1] - ay * down - ax * across)

    def design_down(self, y):
        """How far below the fingertip the design row y lies, hand units."""
        return (y - TIP_Y) * self.k * self.squash

    @property
    def nail_centre(self):
        """Hand point of the nail object: the centre of its canvas."""
        return self.along(self.design_down(CENTRE_Y))

    def nail_local(self, x, y):
        """Design point (x, y) in the nail object's space (upright, y up)."""
        return ((x - CENTRE_X) * self.k, (CENTRE_Y - y) * self.k * self.squash)

    def canvas_px(self, ppu):
        w = (BOX_RIGHT - BOX_LEFT) * self.k * ppu
        h = (BOX_BOTTOM - BOX_TOP) * self.k * self.squash * ppu
        return round(w), round(h)


FINGERS = [
    Finger("thumb", (3.45, 0.90), 42, 1.42, 4.4, 0.68, 0.88),
    Finger("finger1", (1.10, 4.90), 4, 1.24, 5.9, 0.69, 1.0),
    Finger("finger2", (-0.32, 5.40), 0, 1.30, 6.2, 0.69, 1.0),
    Finger("finger3", (-1.76, 5.00), -3, 1.22, 5.8, 0.69, 1.0),
    Finger("finger4", (-3.10, 3.90), -8, 1.04, 4.9, 0.70, 0.92),
]


def zoom_pose(f):
    """(nail_pos, rotation) that put finger f's nail centre at ZOOM_TARGET,
    upright, with "Main_Hand" scaled to ZOOM (scale first, then turn)."""
    sx, sy = ZOOM
    ax, ay = f.axis
    # Turn so that the scaled finger axis points straight up.
    rot = math.degrees(math.atan2(sx * ax, sy * ay))
    px, py = f.nail_centre
    qx, qy = px * sx, py * sy
    r = math.radians(rot)
    wx = qx * math.cos(r) - qy * math.sin(r)
    wy = qx * math.sin(r) + qy * math.cos(r)
    return (ZOOM_TARGET[0] - wx, ZOOM_TARGET[1] - wy), rot


def hand_px(x, y, ppu=HAND_PPU):
    """Hand point to pixel of the hand sprite (y down)."""
    return ((x + HAND_W / 2) * ppu, (HAND_H / 2 - y) * ppu)
