#pragma once
// Cutting a triangle list down to the part that lies inside a rectangle.
// SDL refuses a whole draw when one texture coordinate falls outside 0..1,
// so a draw that reads a scratch target one texel per pixel must not reach
// past that target, even where the clip would have hidden the overhang.
#include <vector>

#include "engine/render/draw_list.h"

namespace lq {

// The parts of `triangles` (a triangle list, positions in any one space)
// inside `box`, as a triangle list again. Colours and texture coordinates
// follow the positions linearly, as they would across the whole triangle.
// A triangle wholly inside comes out as it was.
std::vector<Vertex> clip_triangles(const std::vector<Vertex>& triangles, Rect box);

}  // namespace lq
