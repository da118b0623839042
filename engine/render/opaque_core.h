#pragma once
// The opaque heart of a picture: a rectangle around its centre where every
// texel is opaque, so that where a drawing of it lands (untinted, blended
// over) nothing under it shows. A frame drawn again there need not draw
// what lies beneath (a backdrop under a card), nor blend the picture.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

// In texture coordinates (0..1), kept a texel inside the opaque texels so
// that filtering reads none beyond them; empty (max < min) when the centre
// texel is not opaque. Of premultiplied or straight RGBA8, w x h.
Rect opaque_core(const std::uint8_t* rgba, int width, int height);

// The whole pixels that `vertices` (one quad, its texture coordinates an
// upright rectangle) drawn through `to_pixels` cover with `core`'s texels
// alone; empty when the drawing is no such quad or covers no whole pixel.
Rect opaque_pixels(const std::vector<Vertex>& vertices, const Affine2& to_pixels, Rect core);

}  // namespace lq
