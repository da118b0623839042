/*
 * Clamps a point to a box; a point already inside keeps its z.
 */
#include "game/studio/StickerBox.h"

lq::Vec3 clamp_to_sticker_box(lq::Vec3 p, lq::Vec2 low, lq::Vec2 high) {
    if (p.y < low.y) p = {p.x, low.y, 0};
    if (p.y > high.y) p = {p.x, high.y, 0};
    if (p.x > high.x) p = {high.x, p.y, 0};
    if (p.x < low.x) p = {low.x, p.y, 0};
    return p;
}
