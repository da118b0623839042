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
    // Where the outline lies in the object's own space. Empty (the default):
    // the sprite's own rectangle. An interface mask sets the rectangle its
    // image is drawn at, which is in canvas units.
    Rect outline{{0, 0}, {0, 0}};

    Rect local_rect() const;

    // The mask sprite as world-space triangles, uv into its texture.
    std::vector<Vertex> world_quad() const;
    Rect world_bounds() const;
};

}  // namespace lq
