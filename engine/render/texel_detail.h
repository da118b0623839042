#pragma once
// How much of a picture's detail a drawing shows: the most screen pixels
// one of its texels spans, in any direction, over all its triangles. Below
// one, the picture is drawn smaller than its pixels and a smaller copy of
// it looks the same.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

// `vertices` (a triangle list) drawn through `to_pixels` from a texture of
// width x height texels; 0 when no triangle maps a texel to any area.
float pixels_per_texel(const std::vector<Vertex>& vertices, const Affine2& to_pixels, int width,
                       int height);

}  // namespace lq
