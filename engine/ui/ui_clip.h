#pragma once
// Interface content inside a scroll view is cut at the viewport's edges as
// it is collected for drawing: its triangles are clipped on the CPU against
// the viewport's rectangle, so the renderer needs no clip state and masked
// layers (a nail's pattern) are cut like anything else.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

class Object;

// The world rectangle the object's drawing is cut to: the viewport of the
// nearest scroll view above it (its own included), or none.
std::optional<Rect> ui_clip_rect(const Object& object);

// Cuts a triangle list to an axis-aligned rectangle, interpolating colour
// and texture coordinates at the cuts. What lies wholly outside goes.
void clip_triangles(std::vector<Vertex>& triangles, Rect clip);

// Both: the item as the object's clip leaves it.
void clip_to_viewport(DrawItem& item, const Object& object);

}  // namespace lq
