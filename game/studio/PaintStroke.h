#pragma once
// The geometry of a polish stroke segment in canvas texels (x right, y
// down): where a row of brush stamps goes, and the triangles of the vector
// band, a capsule with circular ends. Pure functions, so a stroke's shape is
// tested without drawing it.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace paint_stroke {

// A w x h rectangle centred on c.
lq::Rect centred(lq::Vec2 c, float w, float h);

// The rectangle that a band of radius r from p to t stays inside.
lq::Rect reach(lq::Vec2 p, lq::Vec2 t, float r);

// The centres of the stamps from p towards t, `step` apart, starting at p
// and stopping before t (the stamp at t belongs to the next segment). None
// when p and t coincide or step is not above 0.
std::vector<lq::Vec2> stamp_centres(lq::Vec2 p, lq::Vec2 t, float step);

// The band of radius r from p to t: first both end discs as wedges of 0.2
// radians, one triangle strip giving for each angle the p wedge and then
// the t wedge; then the rectangle between the discs. As a triangle list
// (the strip unrolled), every vertex in `color` with texture coordinate
// (0.5, 0.5). Empty when p and t coincide.
std::vector<lq::Vertex> band(lq::Vec2 p, lq::Vec2 t, float r, lq::Color color);

// The soft rim of that band, so its edge does not show the canvas's texels
// as steps when the nail is seen large: a ring around the capsule from
// half a texel inside its edge, opaque white there, out to `width` beyond
// it, where it is transparent, in premultiplied colour (to be drawn under
// the paint, OneMinusDstAlpha / One, which leaves a painted texel as it
// was). As a triangle list; empty when p and t coincide.
std::vector<lq::Vertex> rim(lq::Vec2 p, lq::Vec2 t, float r, float width);

}  // namespace paint_stroke
