#pragma once
// Where a drawing's texture coordinates land in the frame, for the checks
// that reason about pixels a quad shows (what it covers, what it hides).
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

// The one affine map that takes every vertex's uv to where `to_pixels`
// puts its position (a quad, however turned or skewed), worked out from the
// first three vertices; none when they are degenerate or a vertex strays
// from it by more than `tolerance` pixels.
std::optional<Affine2> uv_to_pixels(const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                                    float tolerance);

}  // namespace lq
