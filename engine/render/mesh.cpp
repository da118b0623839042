/*
 * Builds a centred quad and expands an indexed mesh into the flat triangle list that draw items
 * carry, with each vertex in world space and in one colour.
 */
#include "engine/render/mesh.h"

namespace lq {

Mesh Mesh::quad(float width, float height) {
    float x = width / 2, y = height / 2;
    Mesh m;
    m.vertices = {{-x, -y}, {-x, y}, {x, y}, {x, -y}};
    m.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

std::vector<Vertex> Mesh::world_triangles(const Affine2& world, Color color) const {
    std::vector<Vertex> out;
    out.reserve(triangles.size());
    int n = static_cast<int>(vertices.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k)
            valid = valid && triangles[t + k] >= 0 && triangles[t + k] < n;
        // Dropping the whole triangle keeps the output in groups of three.
        if (!valid) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            int i = triangles[t + k];
            // A vertex with no uv gets a default one instead of reading past the end of uvs.
            Vec2 uv = static_cast<std::size_t>(i) < uvs.size() ? uvs[i] : Vec2{};
            out.push_back({world.apply(vertices[i]), color, uv});
        }
    }
    return out;
}

}  // namespace lq
