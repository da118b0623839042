#!/usr/bin/env python3
"""Writes assets/art/studio/layout.md: where the rig's sprites sit, computed
from the same geometry (rig.py) that draws them, so the page and the art
never disagree. Run it after changing rig.py."""
import os

import make_hands
import make_nails
import rig
from svgkit import ART


def v(p, digits=3):
    return "(" + ", ".join(f"{c:+.{digits}f}" for c in p) + ")"


def units(px, ppu):
    return f"{px[0] / ppu:.3f} x {px[1] / ppu:.3f}"


CATALOGUE = """
## Backgrounds

`bg-studio-1` .. `bg-studio-4`: 1280 x 720 px at 120 ppu, so 10.67 x 6
units, the whole screen at (0, 0). Each keeps a towel or mat in the middle
(world x -2.2 .. 2.2) under the hand and its decoration at the sides: pink
marble, lavender quilting, mint tiles, peach polka dots.

## Studio tools (world sprites, 180 ppu unless given)

| Sprite | px | Pivot | Notes |
|---|---|---|---|
| `Brush_Tip_Polish` | 150 x 480 | (0.5, 0.0208), the bristles' tip | brush child 0: the wet polish, white, tinted |
| `Brush_Handle` | 150 x 480 | same | brush child 1: cap, gold collar and dry bristle root, untinted |
| `Brush_Band` | 150 x 480 | same | brush child 2: the band round the cap, white, tinted |
| `Plate` | 320 x 240 | centre | "Plate": the porcelain dish |
| `Plate_Polish` | 320 x 240 | centre | "Plate" child 0, child 0: the puddle, tinted |
| `Plate_Shine` | 320 x 240 | centre | "Plate" child 0, child 1: its shine, untinted |
| `Plate_Blob` | 320 x 240 | centre | "Plate" child 0, child 2: a drop beside it, tinted |
| `Nail_Marker` | 210 x 300 at 150 ppu (1.4 x 2.0 units) | centre | nail child 7: a dashed gold ring; put it at the nail's collider centre (table above), scale 1 for finger 1 to 3, 1.08 for the thumb, 0.82 for finger 4 |
| `Big_Star` | 360 x 360 at 120 ppu (3 units) | centre | "Big_Star", with its glow |

The brush's three layers share one canvas and pivot, so they stack at
local (0, 0); with the pivot on the tip, the brush paints where it points.
The brush is 2.67 units tall at scale 1, sized for the zoomed nail.

## Buttons (world tap buttons, 200 px = 1.11 units)

| Object | Sprite | Colour |
|---|---|---|
| "Hand_Button" | `Button_Hand` | pink |
| "Nails_Button" | `Button_Nails` | purple |
| "Bg_Button" | `Button_Bg` | mint |
| "Home" | `Button_Home` (shell) | pink |
| "Hand_Back_Button" | `Button_Hand_Back` | purple |
| "Next" | `Button_Forward` (or the worded `Button_Next` of the spa) | mint |
| "Pattern_Forward", "Sticker_Forward" | `Button_Forward` | mint |
| "Paint_Backward", "Pattern_Backward" | `Button_Backward` | mint |
| "Done" (match play), the `all_done` button | `Button_Done` | mint |
| "Back" (final screen) | `Button_Back` | pink |
| "More", "Rate" | `Button_More`, `Button_Rate` (shell) | purple, gold |
| "Camera_btn" | `Button_Camera` | purple |
| "Replay" | `Button_Replay` | gold |
| "Cross", "Tick" | `Button_Cross`, `Button_Tick`: 120 px (0.67 units) | coral, mint |
| the hint's enlarge button (match play) | `Button_Enlarge` | purple |

## Interface images (1.5 px per canvas unit)

| Sprite | px | Canvas units | Notes |
|---|---|---|---|
| `Panel_Bottom` | 1860 x 300 | 1240 x 200 | the back of every bottom panel; its cream face runs from 29 to 173 units below its top edge; the tray's foot is 188 units below it |
| `Polish_Button` | 150 x 150 | 100 | a polish button's own image: white face in a gold ring (the ring shows on the chosen colour) |
| `Polish_Button_Cover` | 150 x 150 | 100 | child 0: a white ring over the gold one, tinted with the button's colour, hidden on the chosen button |
| `Polish_Bottle` | 150 x 150 | 100 | child 1: the polish in the bottle, white, tinted (the swatch) |
| `Polish_Bottle_Glass` | 150 x 150 | 100 | child 2: cap, collar and glass shine, untinted, above the bottle |
| `Swatch_Button` | 120 x 120 | 80 | a pattern-colour button's own image |
| `Swatch_Fill` | 120 x 120 | 80 | child 1: the swatch, white, tinted |
| `Swatch_Gloss` | 120 x 120 | 80 | child 2: its shine |
| `Pattern_Button` | 150 x 150 | 100 | a pattern button's own image; child 0 shows the pattern in the 104 px (69-unit) window in the middle |
| `Pattern_Button_Rim` | 150 x 150 | 100 | child 1: the frame over the pattern picture |
| `Sticker_Button_Frame` | 150 x 150 | 100 | the round back behind a sticker button (the sticker is the button's own image, about 70 units) |
| `Slider_Track`, `Slider_Fill` | 600 x 60 | 400 x 40 | the size slider's track and its pink fill |
| `Slider_Handle` | 90 x 90 | 60 | the slider's knob |
| `Nail_Star_Empty`, `Nail_Star_Lit` | 120 x 120 | 80 | the stars of the five nails, one geometry |
| `Final_Banner` | 1140 x 300 | 760 x 200 | ribbon for the final screen's title; its face is 547 x 100 units, centred 3 units above the middle |
| `Final_Frame` | 960 x 540 | 1280 x 720 (stretch it) | a scalloped photo border round the whole screen, open in the middle |
| `Home_Popup` | 960 x 660 | 640 x 440 | "Home_PopUp": card with a ribbon for the title (at +171), the question between +110 and -40, buttons at about (±130, -130) |

"Home_Panel", the dimming behind the popup, is the `White` fill sprite
(group fx) stretched over the screen and tinted plum (#5a1a44); its alpha
is what the game fades.
"""

NAMES = ["Main_Thumb", "Main_Finger1", "Main_Finger2", "Main_Finger3", "Main_Finger4"]
PIECES = ["M_T", "M_F1", "M_F2", "M_F3", "M_F4"]


def main():
    pieces = make_hands.piece_geometry()
    hand_px = (round(rig.HAND_W * rig.HAND_PPU), round(rig.HAND_H * rig.HAND_PPU))
    out = [f"""# Nail studio rig layout

<!-- Made by tools/art/make_studio_layout.py from tools/art/rig.py; change them and run it again. -->

World units, y up, rotations in degrees anticlockwise (the engine's sense).
Every sprite of the rig keeps the default centre pivot; their pixels per
unit are in `assets/art/sprites.json` (written by the generators). All
positions in the first three tables are local to "Main_Hand" at scale 1,
that is relative to the centre of the hand sprite, in hand units.

## Hands

| Sprite | px | ppu | Size (hand units) |
|---|---|---|---|
| `hand-1`, `hand-2`, `hand-3` | {hand_px[0]} x {hand_px[1]} | {rig.HAND_PPU} | {units(hand_px, rig.HAND_PPU)} |

Light, medium and deep skin, one pose: the back of a left hand, fingers up,
thumb to the right, no nails drawn. At the rest pose ("Main_Hand" at
{v(rig.REST_POS, 2)}, scale {rig.REST_SCALE}) the middle fingertip is at world
y {rig.REST_POS[1] + rig.REST_SCALE * (rig.FINGERS[2].tip[1] + rig.OUTLINE):.2f}, the hand spans world x
{rig.REST_POS[0] - rig.REST_SCALE * 3.45:.2f} .. {rig.REST_POS[0] + rig.REST_SCALE * 3.8:.2f}, and the wrist runs off the bottom of the
screen (the sprite ends at world y {rig.REST_POS[1] - rig.REST_SCALE * rig.HAND_H / 2:.2f}).

## Nails (children 0..4 of "Main_Hand")

Each nail object sits at the centre of its finger's nail canvas and is
turned like its finger, so its own space is upright along the nail. The
three layers of a nail share the canvas: `nail-*` at {rig.NAIL_PPU} ppu, `gloss-*` at
{rig.GLOSS_PPU} and `mask-*` at {rig.MASK_PPU} ppu (fewer pixels, the same size in units). The
shape layer (child 0) and the overlay (child 1) are at local (0, 0) with
rotation 0 in the nail; so is the polish surface (child 1 of child 2).

| Object | Finger | Local position | Rotation z | `nail-*` px | `gloss-*` px | `mask-*` px | Size (units) |
|---|---|---|---|---|---|---|---|
"""]
    for name, f in zip(NAMES, rig.FINGERS):
        px, gloss, soft = f.canvas_px(rig.NAIL_PPU), f.canvas_px(rig.GLOSS_PPU), f.canvas_px(rig.MASK_PPU)
        out.append(f"| \"{name}\" | {f.name} | {v(f.nail_centre)} | {-f.lean:+g} | {px[0]} x {px[1]} | "
                   f"{gloss[0]} x {gloss[1]} | {soft[0]} x {soft[1]} | {units(px, rig.NAIL_PPU)} |\n")
    shapes = ", ".join(f"{i} `{s}`" for i, s in enumerate(make_nails.SHAPES))
    out.append(f"""
Shape index s (the order of the `thumb`, `finger1` .. tables): {shapes}.
Sprite names: `nail-<shape>-<finger>`, `gloss-<shape>-<finger>`,
`mask-<shape>-<finger>`, finger being `thumb`, `finger1` .. `finger4`.

Polish surface: a canvas of the mask's pixel size (W x H above) with the
surface object at local scale {100 / rig.MASK_PPU:.4f} (= 100 / {rig.MASK_PPU}) makes the quad
(W/100 x H/100 units) cover the nail canvas exactly, so the mask lines up.

Tap collider of a nail: this box covers the nail plate of every shape and
the fingertip just around it.

| Object | Collider centre | Collider size |
|---|---|---|
""")
    for name, f in zip(NAMES, rig.FINGERS):
        lo, hi = f.nail_local(-4, 164), f.nail_local(104, 0)
        c = ((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2)
        out.append(f"| \"{name}\" | {v(c)} | {hi[0] - lo[0]:.3f} x {hi[1] - lo[1]:.3f} |\n")
    out.append("""
## Fingertips ("M_T", "M_F1" .. "M_F4")

The fingertip sprites `hand-K-thumb`, `hand-K-finger1` .. `hand-K-finger4`
(K = 1, 2, 3, the skin of `hand-K`) are the ends of the fingers, drawn
exactly over the hand's own fingers, with the skin fold around the nail's
root. Draw them above the hand and below the nail layers; their lower end
fades into the finger beneath. They stay visible when the zoom hides the
hand sprite, so a fingertip belongs with its nail: as a child of the nail
it sits at (0, dy) with rotation 0.

| Object | Sprite (K = 1) | px | ppu | In "Main_Hand" | Rotation z | In its nail |
|---|---|---|---|---|---|---|
""")
    for name, f in zip(PIECES, rig.FINGERS):
        g = pieces[f.name]
        rel = g["down"] - rig.Finger.design_down(f, rig.CENTRE_Y)
        out.append(f"| \"{name}\" | `hand-1-{f.name}` | {g['size'][0]} x {g['size'][1]} | {rig.FINGER_PPU} | "
                   f"{v(g['centre'])} | {-f.lean:+g} | (0, {-rel:+.3f}) |\n")
    out.append(f"""
## Zooming onto a nail

With "Main_Hand" scaled to {rig.ZOOM} (scale first, then the turn, as the
engine composes them), these poses put nail i's centre at world
{v(rig.ZOOM_TARGET, 2)}, above a bottom panel, with the nail upright.

| i | Nail | `nail_pos` | `nail_rot` |
|---|---|---|---|
""")
    for i, f in enumerate(rig.FINGERS):
        pos, rot = rig.zoom_pose(f)
        out.append(f"| {i} | {f.name} | {v(pos)} | (0, 0, {rot:.3f}) |\n")
    out.append("""
Zoomed, a nail is about 2.4 to 2.6 units wide on screen and the longest
shape (stiletto) reaches 2.4 units above the centre; the fingertip runs
down below it to the bottom of the screen.

## Stickers on a nail

In the nail's own space (its sticker layer, child 4, and guide, child 5,
are children of the nail). Stickers are drawn at 300 ppu about 0.42 units
wide, so they are sized for the nail at scale 1.

| i | `sticker_pos` | `sticker_rect_low` | `sticker_rect_high` |
|---|---|---|---|
""")
    for i, f in enumerate(rig.FINGERS):
        pos = f.nail_local(50, 100)
        lo, hi = f.nail_local(32, 138), f.nail_local(68, 58)
        out.append(f"| {i} | {v(pos)} | {v(lo)} | {v(hi)} |\n")
    out.append("""
The box keeps a sticker's centre on the nail plate of every shape (between
the cuticle and the fingertip, clear of the side walls). A match guide
(child 5) reads best at `sticker_pos`.

## Patterns on a nail

`pattern-*` sprites are 512 x 512 px at 51.2 ppu: 10 x 10 units at scale 1,
so at the sizes the size check accepts (0.2 to 0.3) a pattern covers
2 to 3 units, the whole canvas of every nail. They are white and grey on
transparent, to be tinted, and clipped by the nail's sprite mask.
""")
    out.append(CATALOGUE)
    path = os.path.join(ART, "studio", "layout.md")
    with open(path, "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
