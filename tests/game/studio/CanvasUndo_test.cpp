#include "game/studio/CanvasUndo.h"

#include <gtest/gtest.h>

#include "tests/engine/render/backends.h"
#include "tests/game/studio/paint_fixture.h"

namespace {

using lq::Color;
using lq::Vec2;
using studio_testing::PaintFixture;

// One press-to-release along a row of the canvas.
void stroke(PaintFixture& f, Vec2 from, Vec2 to) {
    f.painter.ClickDraw(f.at(from), nullptr, 1, nullptr, nullptr);
    for (float t = 0; t <= 1.0f; t += 0.25f)
        f.painter.Drawing(f.at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}),
                          false);
    f.painter.EndDraw();
}

TEST(CanvasUndo, EachUndoRestoresTheExactPixelsBeforeThatStrokeOnEveryBackend) {
    lq::testing::Backends backends;
    for (const lq::testing::Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        PaintFixture f(b.offscreen);
        f.painter.Init();
        const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0.8f, 0.2f, 0.4f, 1}};
        std::vector<std::vector<std::uint8_t>> before;
        for (int i = 0; i < 3; ++i) {
            // The first read makes the blank canvas, as the first stroke would.
            before.push_back(f.canvas_rows_from_top());
            f.painter.penColor(colours[i]);
            stroke(f, {5, 8.0f + 14 * i}, {58, 30.0f - 9 * i});
        }
        ASSERT_EQ(f.painter.undo_steps().steps(), 3u);
        for (int i = 2; i >= 0; --i) {
            f.painter.Undo();
            EXPECT_EQ(f.canvas_rows_from_top(), before[i]) << "after undoing stroke " << i;
        }
        EXPECT_FALSE(f.painter.can_undo());
        f.painter.Undo();
        EXPECT_EQ(f.canvas_rows_from_top(), before[0]) << "nothing left to undo changes nothing";
    }
}

TEST(CanvasUndo, KeepsThirtyStepsAndDropsTheOldestBeyondThem) {
    PaintFixture f;
    f.painter.Init();
    std::vector<std::vector<std::uint8_t>> before;
    const int strokes = static_cast<int>(CanvasUndo::kSteps) + 5;
    for (int i = 0; i < strokes; ++i) {
        before.push_back(f.canvas_rows_from_top());
        f.painter.penColor({i / 40.0f, 1 - i / 40.0f, 0.5f, 1});
        stroke(f, {2.0f + i, 4}, {10.0f + i, 44});
    }
    EXPECT_EQ(f.painter.undo_steps().steps(), CanvasUndo::kSteps);
    for (int i = strokes - 1; i >= strokes - static_cast<int>(CanvasUndo::kSteps); --i) {
        ASSERT_TRUE(f.painter.can_undo());
        f.painter.Undo();
        ASSERT_EQ(f.canvas_rows_from_top(), before[i]) << "stroke " << i;
    }
    EXPECT_FALSE(f.painter.can_undo()) << "the oldest five were let go";
    EXPECT_NE(f.canvas_rows_from_top(), before[0]);
}

TEST(CanvasUndo, AStepHoldsOnlyTheTilesItsStrokeChanged) {
    PaintFixture f;
    f.painter.m_canvasWidth = 256;
    f.painter.m_canvasHeight = 256;
    f.painter.Init();
    // The fixture's points are texels of its 64 x 48 canvas, centred alike.
    auto on = [&](Vec2 t) { return f.at({t.x - 96, t.y - 104}); };
    const std::size_t tile = CanvasUndo::kTile * CanvasUndo::kTile * 4;
    // A dab inside one tile of the 64.
    f.painter.ClickDraw(on({16, 16}), nullptr, 1, nullptr, nullptr);
    f.painter.EndDraw();
    ASSERT_EQ(f.painter.undo_steps().steps(), 1u);
    EXPECT_GE(f.painter.undo_steps().bytes(), tile);
    EXPECT_LE(f.painter.undo_steps().bytes(), tile + 256);
    // However long, no stroke keeps more than the canvas once over.
    f.painter.ClickDraw(on({0, 0}), nullptr, 1, nullptr, nullptr);
    for (int i = 0; i < 40; ++i) f.painter.Drawing(on({(i % 2) * 256.0f, i * 6.5f}), false);
    f.painter.EndDraw();
    ASSERT_EQ(f.painter.undo_steps().steps(), 2u);
    EXPECT_LE(f.painter.undo_steps().bytes(), tile + 256u * 256 * 4 + 64 * 256);
}

TEST(CanvasUndo, APressThatChangesNothingIsNoStepAndResettingForgetsThem) {
    PaintFixture f;
    f.painter.Init();
    f.painter.ClickDraw(f.at({-40, -40}), nullptr, 1, nullptr, nullptr);
    f.painter.EndDraw();
    EXPECT_FALSE(f.painter.can_undo()) << "a press beside the nail";
    stroke(f, {5, 10}, {50, 30});
    EXPECT_TRUE(f.painter.can_undo());
    f.painter.ResetCanvas();
    EXPECT_FALSE(f.painter.can_undo());
}

// A tap on the undo button is a press the painting controller hears too:
// beside the nail it paints nothing and the stroke before is taken back; a
// finger that painted on its way to the button takes back that paint.
TEST(CanvasUndo, UndoDuringAPressTakesBackWhatThatPressPaintedOrElseTheStrokeBefore) {
    PaintFixture f;
    f.painter.Init();
    std::vector<std::uint8_t> blank = f.canvas_rows_from_top();
    stroke(f, {5, 10}, {50, 10});
    std::vector<std::uint8_t> first = f.canvas_rows_from_top();
    f.painter.ClickDraw(f.at({-30, 30}), nullptr, 1, nullptr, nullptr);
    f.painter.Undo();
    f.painter.EndDraw();
    EXPECT_EQ(f.canvas_rows_from_top(), blank);

    stroke(f, {5, 10}, {50, 10});
    f.painter.ClickDraw(f.at({5, 30}), nullptr, 1, nullptr, nullptr);
    f.painter.Drawing(f.at({50, 30}), false);
    f.painter.Undo();
    f.painter.EndDraw();
    EXPECT_EQ(f.canvas_rows_from_top(), first);
    EXPECT_EQ(f.painter.undo_steps().steps(), 1u);
}

}  // namespace
