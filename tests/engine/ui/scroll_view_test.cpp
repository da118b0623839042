#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_clip.h"
#include "tests/engine/ui/ui_fixture.h"

namespace lq {
namespace {

// A 400 x 300 viewport at the canvas centre over a column of ten 200 x 100
// buttons, 100 apart: 1000 units of content, so it scrolls 0 .. 700.
struct ScrollViewTest : testing::UiFixture {
    ScrollView* view;
    Object* content;
    int clicks[10] = {};

    ScrollViewTest() {
        Object& list = image("List", {0, 0}, {400, 300});
        list.get<UiImage>()->tint = {1, 1, 1, 0};
        content = &element("Content", {-200, 150}, &list);
        auto& grid = content->add<GridLayout>();
        grid.columns = 1;
        grid.cell = {400, 100};
        for (int i = 0; i < 10; ++i) button("Row" + std::to_string(i), {}, &clicks[i], content);
        view = &list.add<ScrollView>();
        view->content = Ref<Object>(content);
        view->viewport = {400, 300};
        frame();
    }
    // Rows sit at y = 100 (row 0), 0, -100, ... before scrolling.
    void swipe(Vec2 from, Vec2 to, int frames) {
        pointer(from, true);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            pointer({lerp(from.x, to.x, t), lerp(from.y, to.y, t)}, true);
        }
        pointer(to, false);
    }
    int total_clicks() const {
        int n = 0;
        for (int c : clicks) n += c;
        return n;
    }
};

TEST_F(ScrollViewTest, ATapThatStaysPutPressesTheRowUnderIt) {
    tap({0, 0});
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(total_clicks(), 1);
    EXPECT_EQ(view->offset(), 0);
    // A tremble within the slop is still a tap.
    swipe({0, -100}, {4, -95}, 3);
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(ScrollViewTest, ADragScrollsAndNeverCountsAsATap) {
    Vec3 rest = engine.find("Row1")->transform().local_scale();
    // A slow drag that ends on the row it started on: no click.
    swipe({0, 0}, {0, 150}, 60);
    EXPECT_EQ(total_clicks(), 0);
    EXPECT_NEAR(view->offset(), 150, 1);
    EXPECT_EQ(engine.find("Row1")->transform().local_scale(), rest);
    EXPECT_NEAR(content->transform().local_position().y, 300, 1);
    // Back down to where it started, also no click.
    swipe({0, 0}, {0, -150}, 60);
    EXPECT_EQ(total_clicks(), 0);
    EXPECT_NEAR(view->offset(), 0, 1);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsToAStop) {
    swipe({0, -100}, {0, 0}, 5);
    float released = view->offset();
    EXPECT_GT(view->speed(), 0);
    for (int i = 0; i < 10; ++i) frame();
    float later = view->offset();
    EXPECT_GT(later, released + 20);
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(view->speed(), 0);
    EXPECT_LE(view->offset(), view->limit());
    EXPECT_GT(view->offset(), later);
}

TEST_F(ScrollViewTest, ItStopsHardAtBothEnds) {
    EXPECT_FLOAT_EQ(view->limit(), 700);
    for (int i = 0; i < 4; ++i) swipe({0, -140}, {0, 140}, 3);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_FLOAT_EQ(view->offset(), 700);
    swipe({0, 140}, {0, -140}, 3);
    swipe({0, 140}, {0, -140}, 3);
    swipe({0, 140}, {0, -140}, 3);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_FLOAT_EQ(view->offset(), 0);
    // Dragging further past the top end moves nothing.
    swipe({0, 140}, {0, -140}, 30);
    EXPECT_FLOAT_EQ(view->offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelStepsTheList) {
    engine.pointer.feed(screen_of({0, 0}), false);
    engine.pointer.feed_wheel(-2);
    frame();
    engine.pointer.feed_wheel(0);
    frame();
    EXPECT_FLOAT_EQ(view->offset(), 2 * view->wheel_step);
    engine.pointer.feed_wheel(100);
    frame();
    EXPECT_FLOAT_EQ(view->offset(), 0);
    // Under a panel drawn over the list, or away from it, the wheel and the
    // finger leave it alone.
    Object& popup = image("Popup", {0, 0}, {300, 200});
    engine.pointer.feed(screen_of({0, 0}), false);
    engine.pointer.feed_wheel(-2);
    frame();
    engine.pointer.feed_wheel(0);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    swipe({0, -50}, {0, 50}, 10);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    engine.destroy(popup);
    frame();
    engine.pointer.feed(screen_of({0, 300}), false);
    engine.pointer.feed_wheel(-2);
    frame();
    EXPECT_FLOAT_EQ(view->offset(), 0);
}

// Row 3 (y = -200) hangs below the viewport, which ends at y = -150.
TEST_F(ScrollViewTest, ContentIsCutAtTheViewportAndPressedOnlyInsideIt) {
    tap({0, -190});
    EXPECT_EQ(clicks[3], 0);
    tap({0, -140});
    EXPECT_EQ(clicks[2], 1);

    DrawList list;
    engine.find("Row3")->get<UiImage>()->collect(list);
    EXPECT_TRUE(list.items().empty());
    engine.find("Row2")->get<UiImage>()->collect(list);  // y -150 .. -50, half inside
    ASSERT_EQ(list.items().size(), 1u);
    Rect bounds = DrawList::bounds(list.items()[0].vertices, Affine2{});
    Rect viewport = view->world_viewport();
    EXPECT_NEAR(bounds.min.y, viewport.min.y, 1e-4);
}

TEST(ClipTriangles, CutsAtEachEdgeAndKeepsTextureCoordinates) {
    // A unit square, uv 0..1, cut to its right half and lower part.
    std::vector<Vertex> quad =
        DrawList::quad(Affine2{}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, Color{});
    clip_triangles(quad, {{0.5f, -1}, {2, 0.25f}});
    ASSERT_FALSE(quad.empty());
    for (const Vertex& v : quad) {
        EXPECT_GE(v.position.x, 0.5f - 1e-6f);
        EXPECT_LE(v.position.y, 0.25f + 1e-6f);
        EXPECT_NEAR(v.uv.x, v.position.x, 1e-5);
    }
    float area = 0;
    for (std::size_t t = 0; t + 2 < quad.size(); t += 3) {
        Vec2 a = quad[t].position, b = quad[t + 1].position, c = quad[t + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 0.5f * 0.25f, 1e-5);

    std::vector<Vertex> outside =
        DrawList::quad(Affine2{}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, Color{});
    clip_triangles(outside, {{2, 2}, {3, 3}});
    EXPECT_TRUE(outside.empty());
}

}  // namespace
}  // namespace lq
