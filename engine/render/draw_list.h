#pragma once
// What one frame draws: textured triangles with a sort key, gathered from
// every drawable component and then sorted (world by layer, order and
// hierarchy; the interface canvas on top in hierarchy order).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lq {

class CachedGroup;
class SpriteMask;
struct Material;

struct Vertex {
    Vec2 position;  // world units (the canvas is mapped into world units too)
    Color color;    // straight RGBA tint
    Vec2 uv;        // 0..1, origin top-left of the texture
};

enum class Blend { Alpha, Additive, Multiply };

struct DrawItem {
    const Texture* texture = nullptr;  // null: untextured (solid colour)
    std::vector<Vertex> vertices;      // a triangle list
    int layer = 0;
    int order = 0;
    std::uint64_t sequence = 0;  // hierarchy order; filled by the collector
    bool ui = false;             // interface canvas: drawn after the world
    Blend blend = Blend::Alpha;
    const SpriteMask* mask = nullptr;    // clip by this mask's alpha
    bool mask_outside = false;           // show only outside the mask instead
    const Material* material = nullptr;  // drawn by its shader; `texture` is then unused
    bool into_bars = false;              // also mirrored into the letterbox bars
    const CachedGroup* group = nullptr;  // the cached group whose subtree drew it, if any
    bool hold_detail = false;            // drawn by a subtree under a HoldDetail
};

class DrawList {
  public:
    DrawItem& add(DrawItem item);
    std::vector<DrawItem>& items() { return items_; }
    const std::vector<DrawItem>& items() const { return items_; }
    void clear() {
        items_.clear();
        next_sequence_ = 0;
    }
    void sort();

    // A textured quad of a local rectangle through a world matrix.
    // Axis-aligned bounds of vertices after a map (say, world to pixels);
    // vertices must not be empty.
    static Rect bounds(const std::vector<Vertex>& vertices, const Affine2& map);
    static std::vector<Vertex> quad(const Affine2& world, Rect local, Rect uv, Color tint,
                                    bool flip_x = false);

  private:
    std::vector<DrawItem> items_;
    std::uint64_t next_sequence_ = 0;
};

// A component that draws implements this; the renderer visits every live,
// active one in hierarchy order.
class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual void collect(DrawList& list) const = 0;
};

}  // namespace lq
