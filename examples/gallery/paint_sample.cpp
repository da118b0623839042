/*
 * Stamps a brush along a stroke into an offscreen canvas once, then shows that canvas on a quad.
 * start() does all the painting and sets up the material and quad; collect() only submits them,
 * and adds nothing until start() has made a valid canvas.
 */
#include "examples/gallery/paint_sample.h"

#include <algorithm>

#include "engine/render/offscreen.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"

namespace lq {

LQ_REGISTER(PaintSample) {
    r.field("width", &PaintSample::width)
        .field("height", &PaintSample::height)
        .field("brush", &PaintSample::brush)
        .field("brush_size", &PaintSample::brush_size)
        .field("stroke", &PaintSample::stroke)
        .field("colors", &PaintSample::colors)
        .field("mask", &PaintSample::mask)
        .field("sorting_order", &PaintSample::sorting_order);
}

// Only the settings are copied. display_ points at the canvas's texture, so copying it would tie
// the new object to the other one's canvas.
PaintSample::PaintSample(const PaintSample& o)
    : Component(o),
      Drawable(o),
      width(o.width),
      height(o.height),
      brush(o.brush),
      brush_size(o.brush_size),
      stroke(o.stroke),
      colors(o.colors),
      mask(o.mask),
      sorting_order(o.sorting_order) {}

void PaintSample::start() {
    Offscreen* offscreen = engine().service<Offscreen>();
    if (!offscreen || width <= 0 || height <= 0) {
        engine().log.line("render: " + object().path() + ": PaintSample has no canvas to paint (" +
                          (offscreen ? "its size is empty" : "no offscreen drawing here") + ")");
        return;
    }
    canvas_ =
        std::make_unique<RenderTexture>(*offscreen, width, height, object().name() + " canvas");
    if (!canvas_->valid()) return;
    // Cleared to transparent before painting, so texels the brush misses hold no colour.
    canvas_->clear({0, 0, 0, 0});
    paint();
    // The display the painting surface uses for its line kinds.
    display_.main_tex = &canvas_->texture();
    display_.mask_tex = mask;
    // With One, the canvas's colour is blended without being scaled by its alpha.
    display_.blend_src = BlendFactor::One;
    quad_ = Mesh::quad(width / 100.0f, height / 100.0f);
}

void PaintSample::paint() {
    if (!brush || brush_size <= 0 || colors.empty()) return;
    Material pen;
    // Stamps lie a tenth of the brush apart, so they overlap into a line: 4.8 texels for a brush
    // of 48. The floor of 0.5 limits the number of stamps for tiny brushes.
    float half = brush_size / 2, step = std::max(brush_size * 0.1f, 0.5f);
    auto stamp = [&](Vec2 c) {
        canvas_->draw_texture({{c.x - half, c.y - half}, {c.x + half, c.y + half}}, *brush, pen);
    };
    for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
        pen.color = colors[i % colors.size()];
        Vec2 from = stroke[i], to = stroke[i + 1];
        float length = (to - from).length();
        // The end point is left to the next segment's first stamp, or to the final one below: a
        // length of 10 at step 4.8 stamps at 0, 4.8 and 9.6. A segment of no length skips the
        // loop, and with it the division by 0.
        for (float s = 0; s < length; s += step) stamp(from + (to - from) * (s / length));
    }
    if (!stroke.empty()) stamp(stroke.back());
}

bool PaintSample::draw_order(int& layer, int& order) const {
    layer = 0;
    order = sorting_order;
    return true;
}

void PaintSample::collect(DrawList& list) const {
    if (!canvas_ || !canvas_->valid()) return;
    DrawItem item;
    // The item points at this component's own material, so the component must outlive the draw
    // list's use.
    item.material = &display_;
    item.vertices = quad_.world_triangles(object().transform().world_matrix(), Color{});
    item.order = sorting_order;
    list.add(std::move(item));
}

}  // namespace lq
