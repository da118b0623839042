#pragma once
// Which pixels of a frame can differ from the frame before it. Each item a
// frame draws is reduced to a print of everything that decides its pixels
// (the picture and its version, the vertices, blend, mask, material) and
// the box of frame pixels it can touch. An item in one frame whose print
// the other lacks changes the pixels under its box; items found in both
// keep theirs, as long as they are drawn in the same order relative to each
// other. A renderer that keeps the last frame redraws only those boxes.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

struct ItemPrint {
    std::uint64_t print = 0;
    Rect box;  // frame pixels it may touch; empty (max < min) when none
    // An item showing one render target (a canvas) is printed without the
    // canvas's version: painting changes only where the canvas's damage
    // lands on screen, through `texels_to_pixels` when its mapping is flat.
    const Texture* canvas = nullptr;
    std::uint64_t canvas_version = 0;
    bool flat = false;
    Affine2 texels_to_pixels;
};

// The prints of a frame's items drawn through `to_pixels`, their boxes
// padded for filtering and kept inside `view` (where the frame is drawn).
std::vector<ItemPrint> print_items(const std::vector<DrawItem>& items, const Affine2& to_pixels,
                                   Rect view);

// Rectangles, in whole pixels, that cover every pixel where a frame drawn
// from `now` may differ from one drawn from `before`; none when they draw
// alike. At most `most` rectangles: nearby ones are merged.
std::vector<Rect> changed_regions(const std::vector<ItemPrint>& before,
                                  const std::vector<ItemPrint>& now, int most = 6);

}  // namespace lq
