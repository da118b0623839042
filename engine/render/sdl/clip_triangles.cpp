#include "engine/render/sdl/clip_triangles.h"

namespace lq {
namespace {

// A triangle cut by four sides has at most seven corners.
constexpr int kMostCorners = 7;

struct Polygon {
    Vertex corners[kMostCorners];
    int count = 0;
    void add(const Vertex& v) { corners[count++] = v; }
};

Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, lerp(a.color, b.color, t),
            a.uv + (b.uv - a.uv) * t};
}

// One side of the box: where a point lies along its axis, and the limit.
struct Side {
    bool vertical;  // limits x (else y)
    bool below;     // keeps points at most the limit (else at least)
    float limit;
    float along(const Vertex& v) const { return vertical ? v.position.x : v.position.y; }
    bool keeps(const Vertex& v) const { return below ? along(v) <= limit : along(v) >= limit; }
};

Polygon cut(const Polygon& in, const Side& side) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vertex& a = in.corners[i];
        const Vertex& b = in.corners[(i + 1) % in.count];
        bool keep_a = side.keeps(a), keep_b = side.keeps(b);
        if (keep_a) out.add(a);
        if (keep_a != keep_b) {
            Vertex at =
                between(a, b, (side.limit - side.along(a)) / (side.along(b) - side.along(a)));
            // Exactly on the side, whatever the division rounded to.
            (side.vertical ? at.position.x : at.position.y) = side.limit;
            out.add(at);
        }
    }
    return out;
}

}  // namespace

std::vector<Vertex> clip_triangles(const std::vector<Vertex>& triangles, Rect box) {
    std::vector<Vertex> out;
    out.reserve(triangles.size());
    const Side sides[] = {{true, false, box.min.x},
                          {true, true, box.max.x},
                          {false, false, box.min.y},
                          {false, true, box.max.y}};
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vertex* tri = &triangles[t];
        if (box.contains(tri[0].position) && box.contains(tri[1].position) &&
            box.contains(tri[2].position)) {
            out.insert(out.end(), tri, tri + 3);
            continue;
        }
        Polygon p;
        for (int i = 0; i < 3; ++i) p.add(tri[i]);
        for (const Side& side : sides) {
            p = cut(p, side);
            if (p.count < 3) break;
        }
        for (int i = 1; i + 1 < p.count; ++i) {
            out.push_back(p.corners[0]);
            out.push_back(p.corners[i]);
            out.push_back(p.corners[i + 1]);
        }
    }
    return out;
}

}  // namespace lq
