#pragma once
// Paints a fixed stroke into a render texture of its own when it starts,
// and shows it on a quad through a mask texture the way the game's painting
// surface shows polish on a nail: the gallery's sample of offscreen drawing,
// on the GPU or on the CPU canvas alike.
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace lq {

class PaintSample : public Component, public Drawable {
  public:
    int width = 256, height = 256;  // canvas texels; the quad shows 100 of them per unit
    const Texture* brush = nullptr;
    float brush_size = 48;                    // texels
    std::vector<Vec2> stroke;                 // canvas texels, y down; stamped along
    std::vector<Color> colors{{1, 0, 0, 1}};  // one per segment of the stroke, cycled
    const Texture* mask = nullptr;
    int sorting_order = 0;

    PaintSample() = default;
    // A copy paints its own canvas when it starts.
    PaintSample(const PaintSample& other);

    void start() override;
    // Null until it has painted (or when there is no offscreen drawing).
    const RenderTexture* canvas() const { return canvas_.get(); }
    bool draw_order(int& layer, int& order) const override;
    void collect(DrawList& list) const override;

  private:
    void paint();

    std::unique_ptr<RenderTexture> canvas_;
    Material display_;
    Mesh quad_;
};

}  // namespace lq
