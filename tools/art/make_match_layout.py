#!/usr/bin/env python3
"""Writes assets/art/match/layout.md: the level tile and the hint of match
play dressed with the rig's hand and nails (geometry from rig.py), and the
catalogue of match mode's and the house advertisements' sprites; and
registers the tile's preview sprites in sprites.json."""
import os

import make_hands
import make_nails
import make_patterns
import make_stickers
import rig
import sprite_settings
from svgkit import ART

TILE_SCALE = 20   # canvas units per hand unit inside a level tile
TILE_HAND = (-3.5, 6.0)   # the hand image's centre in the tile, canvas units
TILE_PX = TILE_SCALE * 1.5   # pixels per hand unit inside a tile on a 1920x1080 screen
TILE_PATTERN_PX = 200 * 0.25 * 1.5   # a nail's pattern image: 200 canvas units at scale 0.25
TILE_STICKER_PX = 12.2 * 1.5   # the thumb's sticker, the largest of a tile


def register_previews():
    """The tile shows the studio's hand, nails, gloss, patterns and stickers
    at about a tenth of the size they were drawn for: "preview-<name>" is
    <name> rendered at the tile's pixels, so the level list never reads the
    studio's large pictures."""
    sources = {f"hand-{i}": rig.HAND_PPU for i in range(1, len(make_hands.SKINS) + 1)}
    for shape in make_nails.SHAPES:
        for f in rig.FINGERS:
            sources[f"nail-{shape}-{f.name}"] = rig.NAIL_PPU
            sources[f"gloss-{shape}-{f.name}"] = rig.GLOSS_PPU
    previews = {name: (TILE_PX / ppu, TILE_PX) for name, ppu in sources.items()}
    for make in make_patterns.PATTERNS:
        zoom = TILE_PATTERN_PX / make_patterns.PX
        previews[f"pattern-{make.__name__}"] = (zoom, make_patterns.PPU * zoom)
    for make in make_stickers.STICKERS:
        zoom = TILE_STICKER_PX / make_stickers.S
        previews[f"sticker-{make.__name__}"] = (zoom, make_stickers.PPU * zoom)
    sprite_settings.update({f"preview-{name}": {"of": name, "zoom": round(zoom, 4), "ppu": round(ppu, 3)}
                            for name, (zoom, ppu) in previews.items()})


def v(p, digits=2):
    return "(" + ", ".join(f"{c:+.{digits}f}" for c in p) + ")"


def main():
    c = TILE_SCALE
    hand_w, hand_h = rig.HAND_W * c, rig.HAND_H * c
    out = [f"""# Match mode layout

<!-- Made by tools/art/make_match_layout.py from tools/art/rig.py; change them and run it again. -->

Interface sizes are canvas units (1.5 px each); world sizes are units at
the sprite's ppu (180 unless `assets/art/sprites.json` says otherwise).
Rotations are degrees anticlockwise. The hand and nail geometry is that of
the studio rig, `assets/art/studio/layout.md`.

## Level selection screen

| Object | Sprite | px | Canvas units | Notes |
|---|---|---|---|---|
| background | `Bg_Match_Select` | 960 x 540 at 90 ppu | the screen | pink striped wall, polish at the lower corners, calm middle for the list |
| the list's back | `Level_List_Panel` | 870 x 390 | 1160 x 520 (stretch it) | soft glass panel behind "Container" |
| level tile (`level_bg`) | `Level_Tile` | 330 x 420 | 220 x 280 | its window (184 x 200) is centred 24 units above the tile's centre |
| caption plate | `Level_Caption` | 300 x 96 | 200 x 64 | behind child 6; put it at (0, -108) in the tile, the text centred 2 units above the plate's middle |
| completion mark | `Level_Check` | 120 x 120 | 80 | child 0 of child 7, at (+84, +124) on the tile's top right corner |
| star balance | `Star_Counter` | 360 x 120 | 240 x 80 | "Star_Text" goes in its cream window, 160 x 36 units centred at (+25, +1) from the plate's centre |
| video button | `Button_Video` | 200 x 200 (world) | | gold, a play sign on a screen; as an interface image give it 100 x 100 |
| back button | `Button_Back` | 200 x 200 (world) | | pink arrow |

## The target hand in a tile

The hand image (child 0) and the five nail images (children 1 to 5) are
the rig's sprites at {c} canvas units per hand unit. The hand image is
{hand_w:.0f} x {hand_h:.0f} units at {v(TILE_HAND, 1)} in the tile; its fingertips reach the window's
top and its wrist goes under the caption plate.

| Child | Nail | Position in the tile | Rotation | Size |
|---|---|---|---|---|
"""]
    for i, f in enumerate(rig.FINGERS):
        n = f.nail_centre
        w, h = f.canvas_px(rig.NAIL_PPU)
        pos = (TILE_HAND[0] + n[0] * c, TILE_HAND[1] + n[1] * c)
        out.append(f"| {i + 1} | {f.name} | {v(pos, 1)} | {-f.lean:+g} | {w / rig.NAIL_PPU * c:.1f} x {h / rig.NAIL_PPU * c:.1f} |\n")
    out.append("""
On each nail image, the four layers fill the nail's own rect: child 0 (the
polish colour) shows `mask-round-<finger>`, which lies inside every one of
the eight shapes, so its colour never spills past the nail whatever shape
the level draws; child 1 (the pattern) needs the nail's outline as a mask
to stay on the nail; child 2 is the `gloss-*` overlay; child 3, the
sticker, is about 0.45 of the nail's width, at the nail's `sticker_pos`
times the tile scale.

## Match play

| Object | Sprite | px | Size | Notes |
|---|---|---|---|---|
| "Level_Text" plate | `Level_Text_Plate` | 540 x 150 | 360 x 100 canvas units | purple ribbon at the top of the screen; its face is 253 x 64 units, centred 7 units above the middle |
| the hint's card | `Hint_Card` | 480 x 600 | 320 x 400 canvas units, or 2.67 x 3.33 world units | purple frame with a pink tab at the top; its window (420 x 500 px) is centred 14 px below the middle |
| the hint's enlarge button | `Button_Enlarge` | 200 x 200 | 1.11 units | purple magnifier; on the card's lower right corner |
| "Done" | `Button_Done` | 200 x 200 | 1.11 units | mint tick |
| backgrounds (`bgz`) | `bg-studio-1` .. `bg-studio-4` | | | as free mode |

The whole-hand view of the hint shows the hand and the five fingertips as
on the rig; each nail is a child of its fingertip:

| Finger (hint child) | Fingertip sprite | Fingertip in the hand | Rotation | Its nail, in the fingertip |
|---|---|---|---|---|
""")
    pieces = make_hands.piece_geometry()
    for i, f in enumerate(rig.FINGERS):
        g = pieces[f.name]
        rel = g["down"] - f.design_down(rig.CENTRE_Y)
        out.append(f"| {i + 1} | `hand-K-{f.name}` | {v(g['centre'], 3)} | {-f.lean:+g} | (0, {rel:+.3f}) |\n")
    out.append("""
(hand units, as children of an object showing `hand-K` at scale 1; the
single-nail view shows the same nail sprites on their own.)

## House advertisements

Native panel (interface images):

| Sprite | px | Canvas units | Notes |
|---|---|---|---|
| `Ad_Panel` | 1200 x 300 | 800 x 200 | the panel's back: icon well on the left (centre (-318, 0), 156 units), headline from x -220 at +40, advertiser at -10, the call to action on the right |
| `Ad_Icon_Free` | 256 x 256 | any | the game's own free-mode icon, for the house advertisement |
| `Ad_Choices` | 60 x 60 | 30 | the small information mark for `adChoices`, top right corner |
| `Ad_Button` | 360 x 120 | 240 x 80 | mint call-to-action pill; the label goes 4 units above its middle, centre it at (+255, -30) on the panel |

Rewarded-video overlay ("nail design of the day", interface images):

| Sprite | px | Canvas units | Notes |
|---|---|---|---|
| `Ad_Video_Bg` | 640 x 360 | 1280 x 720 (stretch it) | the full-screen backdrop: a purple studio with a spotlight |
| `Ad_Video_Card_1`, `_2`, `_3` | 420 x 560 | 280 x 373 | three designs on their fingers, shown in turn or side by side at x = -300, 0, +300 |
| `Ad_Close` | 110 x 110 | 73 | the close button, top right |
| `Ad_Countdown_Track`, `Ad_Countdown_Ring` | 140 x 140 | 93 | the countdown: a dark disc with a faint ring, and the bright ring to fill or shrink over it; the seconds go in the middle |
""")
    path = os.path.join(ART, "match", "layout.md")
    with open(path, "w") as f:
        f.write("".join(out))
    register_previews()


if __name__ == "__main__":
    main()
