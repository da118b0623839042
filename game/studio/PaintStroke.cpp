/*
 * Turns a stroke segment, given as two points and a size, into rectangles, stamp positions or
 * triangle lists. A row of stamps takes its positions from stamp_centres and each rectangle from
 * centred; a vector band is tested against the canvas with reach, filled by band and softened by
 * rim. Nothing is kept between calls, and the functions that divide by the segment's length return
 * an empty list when it is 0.
 */
#include "game/studio/PaintStroke.h"

#include <algorithm>
#include <cmath>

namespace paint_stroke {
namespace {

constexpr float kWedge = 0.2f;
constexpr float kFullTurn = 6.28318f;
constexpr float kHalfTurn = kFullTurn / 2;

}  // namespace

lq::Rect centred(lq::Vec2 c, float w, float h) {
    return {{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}};
}

lq::Rect reach(lq::Vec2 p, lq::Vec2 t, float r) {
    return {{std::min(p.x, t.x) - r, std::min(p.y, t.y) - r},
            {std::max(p.x, t.x) + r, std::max(p.y, t.y) + r}};
}

std::vector<lq::Vec2> stamp_centres(lq::Vec2 p, lq::Vec2 t, float step) {
    std::vector<lq::Vec2> out;
    float d = (t - p).length();
    // A step of 0 would keep s at 0 and the loop below would never end; written as a negation, the
    // test also stops a NaN step.
    if (d == 0 || !(step > 0)) return out;
    // Counted, not summed: a sum of small steps can stop growing.
    for (long i = 0;; ++i) {
        double s = static_cast<double>(i) * step;
        // With d = 10 and step = 4 the stamps lie 0, 4 and 8 along the segment.
        if (s >= d) break;
        out.push_back(p + (t - p) * static_cast<float>(s / d));
    }
    return out;
}

std::vector<lq::Vertex> band(lq::Vec2 p, lq::Vec2 t, float r, lq::Color color) {
    std::vector<lq::Vertex> out;
    float d = (t - p).length();
    if (d == 0) return out;
    const lq::Vec2 uv{0.5f, 0.5f};
    auto vertex = [&](lq::Vec2 at) { return lq::Vertex{at, color, uv}; };

    std::vector<lq::Vec2> strip;
    auto wedge = [&](lq::Vec2 c, float a) {
        strip.push_back(c);
        strip.push_back(c + lq::Vec2{std::sin(a), std::cos(a)} * r);
        strip.push_back(c + lq::Vec2{std::sin(a + kWedge), std::cos(a + kWedge)} * r);
    };
    // The last pass is k = 32, with a = 6.2: its wedge ends at 6.4, just past the full turn, so
    // each disc closes with a small overlap.
    for (int k = 0;; ++k) {
        float a = -kWedge + kWedge * static_cast<float>(k);
        wedge(p, a);
        wedge(t, a);
        if (a + kWedge >= kFullTurn) break;
    }
    // Each run of three neighbouring points is a triangle, so some join a p wedge to a t wedge.
    // They stay inside the capsule because it is convex and holds all their corners.
    for (std::size_t i = 0; i + 2 < strip.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) out.push_back(vertex(strip[i + k]));

    lq::Vec2 along = (t - p) * (1 / d);
    lq::Vec2 n = lq::Vec2{-along.y, along.x} * r;
    lq::Vertex a = vertex(p + n), b = vertex(p - n), c = vertex(t - n), e = vertex(t + n);
    out.insert(out.end(), {a, b, c, a, c, e});
    return out;
}

std::vector<lq::Vertex> rim(lq::Vec2 p, lq::Vec2 t, float r, float width) {
    std::vector<lq::Vertex> out;
    float d = (t - p).length();
    if (d == 0) return out;
    const lq::Vec2 along = (t - p) * (1 / d);
    const lq::Vec2 across{-along.y, along.x};
    // The capsule's outline: half a circle round t, then half round p.
    struct Edge {
        lq::Vec2 centre, out;
    };
    constexpr int kHalf = 16;
    std::vector<Edge> loop;
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= kHalf; ++k) {
            // Measured from the stroke's direction, the angle runs from -90 to 90 degrees round t,
            // then from 90 to 270 round p. The quads that join the two halves are therefore the
            // capsule's straight sides.
            float a = (end == 0 ? -0.5f : 0.5f) * kHalfTurn + kHalfTurn * k / kHalf;
            loop.push_back({end == 0 ? t : p, along * std::cos(a) + across * std::sin(a)});
        }
    const lq::Vec2 uv{0.5f, 0.5f};
    const lq::Color opaque{1, 1, 1, 1}, clear{0, 0, 0, 0};
    const float inner = std::max(0.0f, r - 0.5f), outer = r + width;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Edge& a = loop[i];
        const Edge& b = loop[(i + 1) % loop.size()];
        lq::Vertex ai{a.centre + a.out * inner, opaque, uv},
            ao{a.centre + a.out * outer, clear, uv};
        lq::Vertex bi{b.centre + b.out * inner, opaque, uv},
            bo{b.centre + b.out * outer, clear, uv};
        out.insert(out.end(), {ai, ao, bi, bi, ao, bo});
    }
    return out;
}

}  // namespace paint_stroke
