#pragma once
// A mask: renderers that name it are visible only where its sprite's alpha
// is above the cutoff, exactly at its outline, however both are transformed.
// The mask itself is never drawn; the renderer uses its outline.
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lq {

class SpriteMask : public Component {
  public:
    const Sprite* sprite = nullptr;
    float alpha_cutoff = 0.2f;

    // The mask sprite as world-space triangles, uv into its texture.
    std::vector<Vertex> world_quad() const;
    Rect world_bounds() const;
};

}  // namespace lq
