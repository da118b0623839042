/*
 * Records polish strokes by comparing the canvas before and after each one, and undoes them by
 * writing the old tiles back. begin keeps a full read, end cuts the changed tiles from it into a
 * step, and undo consumes the newest step. Steps must be undone newest first, since each holds the
 * pixels as they were just before its own stroke.
 */
#include "game/studio/CanvasUndo.h"

#include <algorithm>
#include <cstring>

#include "engine/render/render_texture.h"

namespace {

// The bytes of row `r` (from the top) of a w x h read, which runs from the bottom.
std::size_t row_offset(int r, int x, int w, int h) {
    // On a 64 x 64 canvas, row 0 at x 32 starts at (63 * 64 + 32) * 4 = 16256.
    return (static_cast<std::size_t>(h - 1 - r) * w + x) * 4;
}

}  // namespace

void CanvasUndo::begin(const lq::RenderTexture& canvas) {
    if (open_) return;
    if (!canvas.read_pixels(before_)) return;
    width_ = canvas.width();
    height_ = canvas.height();
    open_ = true;
}

// The stroke is closed whatever happens: a failed read or a canvas of another size leaves the step
// empty and returns false.
bool CanvasUndo::end(const lq::RenderTexture& canvas) {
    if (!open_) return false;
    open_ = false;
    std::vector<std::uint8_t> after;
    bool read = canvas.width() == width_ && canvas.height() == height_ && canvas.read_pixels(after);
    Step step;
    for (int ty = 0; read && ty < height_; ty += kTile) {
        for (int tx = 0; tx < width_; tx += kTile) {
            // Tiles at the right and bottom edges are cut short: at width 100, the tile at x 96 is
            // 4 texels wide.
            Tile tile{tx, ty, std::min(kTile, width_ - tx), std::min(kTile, height_ - ty), {}};
            std::size_t row = static_cast<std::size_t>(tile.w) * 4;
            bool changed = false;
            for (int r = 0; r < tile.h && !changed; ++r) {
                std::size_t at = row_offset(ty + r, tx, width_, height_);
                changed = std::memcmp(before_.data() + at, after.data() + at, row) != 0;
            }
            if (!changed) continue;
            tile.rgba.resize(row * tile.h);
            for (int r = 0; r < tile.h; ++r)
                std::memcpy(tile.rgba.data() + row * r,
                            before_.data() + row_offset(ty + r, tx, width_, height_), row);
            step.push_back(std::move(tile));
        }
    }
    before_ = {};
    if (step.empty()) return false;
    steps_.push_back(std::move(step));
    if (steps_.size() > kSteps) steps_.pop_front();
    return true;
}

bool CanvasUndo::undo(lq::RenderTexture& canvas) {
    if (steps_.empty()) return false;
    // A stroke still open would otherwise keep tiles of a canvas undone under it.
    open_ = false;
    before_ = {};
    for (const Tile& t : steps_.back()) canvas.write_pixels(t.x, t.y, t.w, t.h, t.rgba);
    steps_.pop_back();
    return true;
}

void CanvasUndo::clear() {
    steps_.clear();
    before_ = {};
    open_ = false;
}

void CanvasUndo::keep_newest(std::size_t steps) {
    while (steps_.size() > steps) steps_.pop_front();
}

std::size_t CanvasUndo::bytes() const {
    std::size_t total = 0;
    for (const Step& s : steps_) {
        // Capacity, not size, is counted, as that is the memory actually allocated.
        total += s.capacity() * sizeof(Tile);
        for (const Tile& t : s) total += t.rgba.capacity();
    }
    return total;
}
