#pragma once
// Which parts of a frame are drawn ahead of it into scratch pages, and
// where. Masked layers (a run of items clipped by one mask) and materials
// with coverage textures each need a pass in a scratch target before they
// can be put on the frame. Drawing all of those first, packed side by side
// on as few frame-sized pages as they fit, leaves the frame itself one pass
// without switching targets: on llvmpipe a switch of target costs about as
// much as a hundred sprites.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

struct ScratchJob {
    std::size_t first = 0, last = 0;  // the items it draws, [first, last)
    Rect box;                         // the frame pixels it covers (whole pixels)
    bool shown = true;                // false: wholly outside the view, nothing to draw
    int page = 0;
    Vec2 offset;  // page position = frame position + offset
};

struct ScratchPlan {
    std::vector<ScratchJob> jobs;  // in the order of the items
    int pages = 0;
};

// Items drawn into the frame through `to_pixels`, clipped to `view`, on
// pages of width x height pixels.
ScratchPlan plan_scratch(const std::vector<DrawItem>& items, const Affine2& to_pixels, Rect view,
                         int width, int height);

// Whether an item is drawn with a scratch pass of its own when it is not
// part of a masked run.
bool needs_scratch(const DrawItem& item);

}  // namespace lq
