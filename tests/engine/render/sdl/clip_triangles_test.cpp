/*
 * Checks that clip_triangles() cuts a triangle list to a box and keeps what the vertices carry.
 * Colours and texture coordinates come from linear functions of position, so the right value at a
 * new corner follows from where it landed. Coverage is compared as signed area, which holds
 * however a cut shape is split into triangles.
 */
#include "engine/render/sdl/clip_triangles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

const Rect kBox{{0, 0}, {100, 60}};

// Texture coordinates and colour as one linear function of the position,
// which clipping must keep.
Vec2 uv_at(Vec2 p) {
    return {p.x / 200 + 0.1f, p.y / 300 + 0.2f};
}
Color colour_at(Vec2 p) {
    return {p.x / 400 + 0.25f, 0.5f, p.y / 500 + 0.3f, 1};
}

std::vector<Vertex> triangle(Vec2 a, Vec2 b, Vec2 c) {
    std::vector<Vertex> out;
    for (Vec2 p : {a, b, c}) out.push_back({p, colour_at(p), uv_at(p)});
    return out;
}

// Signed: positive where the corners run as (x right, y down) clockwise.
float area(const std::vector<Vertex>& list) {
    float sum = 0;
    for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
        Vec2 a = list[t].position, b = list[t + 1].position, c = list[t + 2].position;
        sum += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

TEST(ClipTriangles, KeepsThePartInsideTheBoxWithItsColoursAndCoordinates) {
    // The third triangle covers 2000 and loses the 500 left of x = 0, leaving 1500. Over the
    // corner only (80, 0), (100, 0), (100, 20) remains: 200. The last case is the third in reverse
    // order, so its sign shows that winding survives the cut.
    struct Case {
        const char* what;
        Vec2 a, b, c;
        float inside_area;
    } cases[] = {
        {"wholly inside", {10, 10}, {90, 10}, {50, 50}, 1600},
        {"wholly outside", {110, 10}, {190, 10}, {150, 50}, 0},
        {"across the left side", {-50, 10}, {50, 10}, {50, 50}, 1500},
        {"over one corner", {60, -20}, {120, -20}, {120, 40}, 200},
        {"round the whole box", {-1000, -1000}, {1000, -1000}, {0, 1000}, 6000},
        {"wound the other way", {50, 50}, {50, 10}, {-50, 10}, -1500},
    };
    for (const Case& c : cases) {
        std::vector<Vertex> in = triangle(c.a, c.b, c.c);
        std::vector<Vertex> out = clip_triangles(in, kBox);
        EXPECT_EQ(out.size() % 3, 0u) << c.what;
        EXPECT_NEAR(area(out), c.inside_area, 0.01f) << c.what;
        for (const Vertex& v : out) {
            // Cut corners land on the border itself, so this relies on contains() accepting the
            // maximum edges too.
            EXPECT_TRUE(kBox.contains(v.position)) << c.what;
            Vec2 uv = uv_at(v.position);
            Color k = colour_at(v.position);
            EXPECT_NEAR(v.uv.x, uv.x, 1e-5f) << c.what;
            EXPECT_NEAR(v.uv.y, uv.y, 1e-5f) << c.what;
            EXPECT_NEAR(v.color.r, k.r, 1e-5f) << c.what;
            EXPECT_NEAR(v.color.b, k.b, 1e-5f) << c.what;
        }
    }
}

TEST(ClipTriangles, ATriangleWhollyInsideComesOutUnchanged) {
    // These corners are also corners of the box: touching the border must not count as crossing
    // it.
    std::vector<Vertex> in = triangle({0, 0}, {100, 0}, {100, 60});
    std::vector<Vertex> out = clip_triangles(in, kBox);
    ASSERT_EQ(out.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].position, in[i].position);
        EXPECT_EQ(out[i].uv, in[i].uv);
    }
}

TEST(ClipTriangles, EachTriangleOfAListIsCutOnItsOwn) {
    std::vector<Vertex> list = triangle({-50, 10}, {50, 10}, {50, 50});
    for (const Vertex& v : triangle({10, 10}, {90, 10}, {50, 50})) list.push_back(v);
    // Wholly right of the box, so it must add nothing to the sum.
    for (const Vertex& v : triangle({200, 0}, {300, 0}, {250, 50})) list.push_back(v);
    EXPECT_NEAR(area(clip_triangles(list, kBox)), 1500 + 1600, 0.01f);
}

}  // namespace
}  // namespace lq
