/*
 * Finds the items that need a mask or coverage textures applied and groups them into jobs, each
 * with an item range, a box of pixels and, when any of it is in view, a place on a page. Jobs come
 * out in item order; items with neither need are left out of them.
 */
#include "engine/render/sdl/scratch_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"

namespace lq {
namespace {

Rect whole_pixels(Rect r) {
    return {{std::floor(r.min.x), std::floor(r.min.y)}, {std::ceil(r.max.x), std::ceil(r.max.y)}};
}

// Rows of boxes, left to right, a new row when one is full and a new page
// when the page is.
class ShelfPacker {
  public:
    ShelfPacker(float width, float height) : width_(width), height_(height) {}

    void place(ScratchJob& job, int& pages) {
        float w = job.box.max.x - job.box.min.x, h = job.box.max.y - job.box.min.y;
        // On a page 100 wide, a 60x20 box goes to (0, 0); a 50x30 one no longer fits beside it and
        // starts a row at (0, 20).
        if (pages == 0 || x_ + w > width_) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        if (pages == 0 || y_ + h > height_) {
            ++pages;
            x_ = y_ = shelf_ = 0;
        }
        job.page = pages - 1;
        // Added to a frame pixel, this gives its place on the page.
        job.offset = Vec2{x_, y_} - job.box.min;
        x_ += w;
        shelf_ = std::max(shelf_, h);
    }

  private:
    float width_, height_;
    float x_ = 0, y_ = 0, shelf_ = 0;
};

}  // namespace

bool needs_scratch(const DrawItem& item) {
    return item.material && !item.material->coverage_textures().empty() &&
           item.vertices.size() >= 3;
}

ScratchPlan plan_scratch(const std::vector<DrawItem>& items, const Affine2& to_pixels, Rect view,
                         int width, int height) {
    ScratchPlan plan;
    ShelfPacker packer(static_cast<float>(width), static_cast<float>(height));
    for (std::size_t i = 0; i < items.size();) {
        ScratchJob job;
        job.first = i;
        const DrawItem& item = items[i];
        if (item.mask) {
            std::size_t j = i + 1;
            // Only neighbours are joined, so the drawing order stays as it was.
            while (j < items.size() && items[j].mask == item.mask &&
                   items[j].mask_outside == item.mask_outside)
                ++j;
            job.last = j;
            // Items shown outside the mask can reach any part of the view; the others cannot pass
            // the mask's bounds.
            job.box =
                item.mask_outside ? view : transformed_bounds(to_pixels, item.mask->world_bounds());
        } else if (needs_scratch(item)) {
            job.last = i + 1;
            job.box = DrawList::bounds(item.vertices, to_pixels);
        } else {
            ++i;
            continue;
        }
        i = job.last;
        job.box = intersection(whole_pixels(job.box), view);
        // A job with nothing in view stays in the plan with its item range, but takes no page
        // space.
        job.shown = job.box.max.x > job.box.min.x && job.box.max.y > job.box.min.y;
        if (job.shown) packer.place(job, plan.pages);
        plan.jobs.push_back(job);
    }
    return plan;
}

}  // namespace lq
