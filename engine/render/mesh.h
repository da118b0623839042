#pragma once
// Triangles in an object's local space (units) with texture coordinates:
// what a MeshRenderer shows, such as the flat quad of a painting surface.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace lq {

struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;       // one per vertex; 0..1, origin top-left
    std::vector<int> triangles;  // three indices per triangle

    // A width x height quad centred on the origin, the whole texture on it,
    // its triangles front-facing (clockwise on screen).
    static Mesh quad(float width, float height);
    // The triangles through a world matrix; indices out of range are skipped.
    std::vector<Vertex> world_triangles(const Affine2& world, Color color) const;
};

}  // namespace lq
