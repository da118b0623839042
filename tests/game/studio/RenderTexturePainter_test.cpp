/*
 * Calls the painter directly, with no controller in between. Settings are written to its fields
 * before Init, which builds the materials and the quad; a press then goes to ClickDraw, moves go
 * to Drawing and EndDraw closes the stroke. Points are given as texels of a 64 by 48 canvas, with
 * row 0 at the top, and results are read back as bytes. Several tests depend on when the canvas is
 * created, who owns the material the quad shows, and which mode script is current.
 */
#include "game/studio/RenderTexturePainter.h"

#include <gtest/gtest.h>

#include "tests/engine/render/backends.h"
#include "tests/game/studio/paint_fixture.h"

namespace {

using lq::BlendFactor;
using lq::Color;
using lq::Vec2;
using studio_testing::PaintFixture;

// The display fields describe the material that shows the canvas on the quad; the pen fields
// describe the one that draws onto the canvas. They are set up separately, and a paint type may
// share one and differ in the other.
struct MaterialCase {
    PaintType kind;
    lq::ShaderKind display_shader;
    BlendFactor display_src, display_dst;
    float display_cutoff;
    BlendFactor pen_src, pen_dst;
    float pen_cutoff;
};

TEST(RenderTexturePainter, BuildsBothMaterialsOfEachKind) {
    // The two line kinds add the canvas colour unscaled (source factor One), which suits colour
    // already multiplied by its alpha; the other two scale it by alpha and use a small cutoff.
    // Scribble is the one kind whose pen adds to what is there, with a destination factor of One.
    const MaterialCase cases[] = {
        {PaintType::DrawLine, lq::ShaderKind::Paint, BlendFactor::One,
         BlendFactor::OneMinusSrcAlpha, 0, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, 0},
        {PaintType::DrawColorfulLine, lq::ShaderKind::Paint, BlendFactor::One,
         BlendFactor::OneMinusSrcAlpha, 0, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, 0},
        {PaintType::None, lq::ShaderKind::Paint, BlendFactor::SrcAlpha,
         BlendFactor::OneMinusSrcAlpha, 0.02f, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha,
         0.01f},
        {PaintType::Scribble, lq::ShaderKind::Scribble, BlendFactor::SrcAlpha,
         BlendFactor::OneMinusSrcAlpha, 0.02f, BlendFactor::SrcAlpha, BlendFactor::One, 0.01f},
    };
    // Declared outside the loop so that the textures outlive each fixture, whose painter holds
    // plain pointers to them.
    lq::Texture mask = lq::testing::oval_texture(64, 48),
                source = lq::testing::quadrants_texture(32);
    for (const MaterialCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PaintFixture f;
        f.painter.paintType = c.kind;
        f.painter.m_maskTex = &mask;
        f.painter.m_sourceTex = &source;
        // Otherwise the 32 by 32 source picture would decide the canvas size.
        f.painter.useSourceTexSize = false;
        // An alpha of one half tells the kinds apart below: the line kinds pass it on to the pen's
        // alpha, the others leave that at 1.
        f.painter.m_penColor = {0.2f, 0.4f, 0.6f, 0.5f};
        f.painter.Init();
        ASSERT_TRUE(f.painter.inited());
        const lq::Material& shown = f.painter.canvasMat();
        EXPECT_EQ(shown.shader, c.display_shader);
        EXPECT_EQ(shown.blend_src, c.display_src);
        EXPECT_EQ(shown.blend_dst, c.display_dst);
        EXPECT_FLOAT_EQ(shown.cutoff, c.display_cutoff);
        EXPECT_EQ(shown.mask_tex, &mask);
        EXPECT_EQ(shown.cull, lq::CullMode::Back);
        const lq::Texture* canvas = &f.painter.renderTexture()->texture();
        // Scribble needs two pictures at once, the source and the canvas, so the canvas moves to a
        // slot of its own.
        if (c.kind == PaintType::Scribble) {
            EXPECT_EQ(shown.source_tex, &source);
            EXPECT_EQ(shown.render_tex, canvas);
        } else {
            EXPECT_EQ(shown.main_tex, canvas);
        }
        bool line = c.kind == PaintType::DrawLine || c.kind == PaintType::DrawColorfulLine;
        EXPECT_EQ(shown.color, (line ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0})) << "canvas colour";
        lq::Material& pen = f.painter.penMat();
        EXPECT_EQ(pen.shader, lq::ShaderKind::Paint);
        EXPECT_EQ(pen.blend_src, c.pen_src);
        EXPECT_EQ(pen.blend_dst, c.pen_dst);
        EXPECT_FLOAT_EQ(pen.cutoff, c.pen_cutoff);
        EXPECT_FLOAT_EQ(pen.alpha, line ? 0.5f : 1.0f) << "the pen colour's alpha";
        EXPECT_EQ(pen.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));

        lq::MeshRenderer* quad = f.surface.get<lq::MeshRenderer>();
        ASSERT_NE(quad, nullptr);
        // Compared by address: the quad shows the painter's own material, so later changes to that
        // material appear without being copied over.
        EXPECT_EQ(quad->material, &shown);
    }
}

TEST(RenderTexturePainter, TakesItsSizeFromTheSourcePictureWhenAsked) {
    PaintFixture f;
    lq::Texture source = lq::testing::quadrants_texture(32);
    f.painter.m_sourceTex = &source;
    f.painter.Init();
    // The source is 32 square, so both numbers differ from what the fixture's own 64 by 48 would
    // give.
    EXPECT_EQ(f.painter.renderTexture()->width(), 32);
    EXPECT_EQ(f.painter.renderTexture()->height(), 32);
}

// The quad: 100 texels a unit, centred on the surface, texel row 0 at its top.
TEST(RenderTexturePainter, QuadAndCanvasCoordinatesFollowTheSurface) {
    PaintFixture f;
    // Position, rotation and scale are all set, so the conversion below has to undo the complete
    // transform.
    f.surface.transform().set_local_position({1, -0.5f, 0});
    f.surface.transform().set_local_rotation({0, 0, 90});
    f.surface.transform().set_local_scale({2, 2, 1});
    f.painter.Init();
    const lq::Mesh& mesh = f.surface.get<lq::MeshRenderer>()->mesh;
    // Half of 64 texels at 100 a unit is 0.32, and half of 48 is 0.24. The mesh is in local units,
    // so the surface's scale of 2 does not enter.
    EXPECT_EQ(mesh.vertices[0], (Vec2{0.32f, 0.24f}));
    EXPECT_EQ(mesh.uvs[0], (Vec2{1, 0})) << "top right shows the first row's end";
    EXPECT_EQ(mesh.vertices[2], (Vec2{-0.32f, -0.24f}));
    EXPECT_EQ(mesh.uvs[2], (Vec2{0, 1}));

    // The last point is off the canvas on purpose: coordinates are not clamped, so a stroke can be
    // followed outside it.
    for (Vec2 t : {Vec2{0, 0}, Vec2{32, 24}, Vec2{60, 5}, Vec2{-10, 50}}) {
        RenderTexturePainter::CanvasPoint at = f.painter.to_canvas(f.at(t).world);
        EXPECT_NEAR(at.texel.x, t.x, 0.02f) << t.x << "," << t.y;
        EXPECT_NEAR(at.texel.y, t.y, 0.02f) << t.x << "," << t.y;
        // This v runs against the mesh's: row 0 gives 1, row 24 gives 0.5, and row 50, below the
        // canvas, gives a value just under 0.
        EXPECT_NEAR(at.uv.y, 1 - t.y / 48, 1e-3) << "v grows upward";
    }
}

TEST(RenderTexturePainter, APressOnTheNailStampsThePenOnceAndShowsTheBrush) {
    PaintFixture f;
    // A stamp 24 texels wide at scale 1.5 means a tip of 16. It reaches 12 from its centre, so 8
    // away must be painted and 13 away must not.
    f.painter.brushScale = 1.5f;
    f.painter.Init();
    f.painter.ClickDraw(f.at({20, 20}), nullptr, f.painter.brushScale, nullptr, nullptr);
    EXPECT_EQ(f.texel({20, 20}), (std::array<int, 4>{255, 0, 0, 255})) << "default pen: red";
    EXPECT_EQ(f.texel({20 + 13, 20})[3], 0) << "the stamp is 24 texels wide";
    EXPECT_EQ(f.texel({20 + 8, 20})[3], 255);
    EXPECT_TRUE(f.brush.active_self());
    EXPECT_TRUE(f.mode_script.paint_helper);
    EXPECT_TRUE(f.painter.drawing()) << "the stroke starts at the press";
}

TEST(RenderTexturePainter, APressBesideTheQuadDrawsNothingAndLeavesTheBrushHidden) {
    PaintFixture f;
    f.painter.Init();
    // One point past each side. All are close enough for an 8 texel radius to reach onto the
    // canvas, which shows that the press point decides and not the extent of the stamp.
    for (Vec2 beside : {Vec2{-2, 20}, Vec2{70, 20}, Vec2{20, -1}, Vec2{20, 48.5f}}) {
        f.painter.ClickDraw(f.at(beside), nullptr, 1, nullptr, nullptr);
        EXPECT_EQ(f.painted_texels(), 0) << beside.x << "," << beside.y;
    }
    EXPECT_FALSE(f.brush.active_self());
    EXPECT_FALSE(f.mode_script.paint_helper);
}

// A drag from beside the nail across it: paint lands only on the canvas,
// along the path, and the brush shows while the finger moves.
TEST(RenderTexturePainter, AStrokeFromOutsidePaintsOnlyWhereItCrossesTheCanvas) {
    for (bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "band" : "stamps");
        PaintFixture f;
        f.painter.useVectorGraphic = vector;
        f.painter.Init();
        f.painter.ClickDraw(f.at({-40, 24}), nullptr, 1, nullptr, nullptr);
        EXPECT_FALSE(f.brush.active_self());
        // The first move shows the brush although the press did not, since a move is not tested
        // against the quad.
        f.painter.Drawing(f.at({-40, 24}), false);
        EXPECT_TRUE(f.brush.active_self()) << "shown while the finger moves, even off the nail";
        for (float x = -30; x <= 100; x += 10) f.painter.Drawing(f.at({x, 24}), false);
        std::vector<std::uint8_t> px = f.canvas_rows_from_top();
        for (int y = 0; y < PaintFixture::kH; ++y)
            for (int x = 0; x < PaintFixture::kW; ++x) {
                bool painted = px[(y * PaintFixture::kW + x) * 4 + 3] != 0;
                // Rows are measured from their centres. At radius 8, row 14 (9.5 away) must be
                // blank and row 18 (5.5 away) must be painted. The rows in between belong to the
                // soft rim and are left open.
                if (std::abs(y + 0.5f - 24) > 8.5f) {
                    EXPECT_FALSE(painted) << "off the path at " << x << "," << y;
                }
                if (std::abs(y + 0.5f - 24) < 6) {
                    EXPECT_TRUE(painted) << "on the path at " << x << "," << y;
                }
            }
        f.painter.EndDraw();
        EXPECT_FALSE(f.brush.active_self());
        EXPECT_TRUE(f.mode_script.paint_helper);
    }
}

TEST(RenderTexturePainter, AStrokeWhollyBesideTheCanvasPaintsNothing) {
    PaintFixture f;
    f.painter.Init();
    // The path turns a corner around the canvas. A box drawn about the whole path would cover the
    // canvas, yet each segment stays clear of it even with the brush's radius added.
    f.painter.Drawing(f.at({-40, -30}), false);
    f.painter.Drawing(f.at({120, -30}), false);
    f.painter.Drawing(f.at({120, 90}), false);
    EXPECT_EQ(f.painted_texels(), 0);
}

TEST(RenderTexturePainter, HoldingTheFingerStillDrawsNothingAfterTheFirstFrame) {
    PaintFixture f;
    f.painter.useVectorGraphic = false;
    f.painter.Init();
    f.painter.Drawing(f.at({20, 20}), false);
    EXPECT_EQ(f.painted_texels(), 0) << "a stroke's first point is only where it starts";
    // A segment of no length has no stamps, so a resting finger adds nothing, however many frames
    // it lasts.
    f.painter.Drawing(f.at({20, 20}), false);
    EXPECT_EQ(f.painted_texels(), 0);
    f.painter.Drawing(f.at({30, 20}), false);
    EXPECT_GT(f.painted_texels(), 0);
}

TEST(RenderTexturePainter, AColourChangeLeavesEarlierPaintAsItWas) {
    PaintFixture f;
    f.painter.Init();
    f.painter.Drawing(f.at({5, 10}), false);
    f.painter.Drawing(f.at({55, 10}), false);
    // Ends the stroke so that the next one starts afresh; without this, the following move would
    // paint a line from (55, 10) to (5, 38).
    f.painter.EndDraw();
    Color blue{0, 0, 1, 1};
    f.painter.penColor(blue);
    // Row 38 is 28 texels from the first stroke, more than the brush's width, so the two colours
    // do not mix.
    f.painter.Drawing(f.at({5, 38}), false);
    f.painter.Drawing(f.at({55, 38}), false);
    f.painter.EndDraw();
    EXPECT_EQ(f.texel({30, 10}), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(f.texel({30, 38}), (std::array<int, 4>{0, 0, 255, 255}));
}

// What match play counts: texels of alpha exactly 1 in exactly the palette
// colour, where the finger has passed, however many times.
TEST(RenderTexturePainter, FullyPaintedTexelsReadBackAsThePaletteColourExactly) {
    // Chosen as whole bytes, so the expected value is exact and no rounding can hide a drift.
    const Color palette{204 / 255.0f, 51 / 255.0f, 102 / 255.0f, 1};
    lq::testing::Backends backends;
    for (const lq::testing::Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        PaintFixture f(b.offscreen);
        f.painter.penColor(palette);
        f.painter.Init();
        f.painter.ClickDraw(f.at({10, 24}), nullptr, 1, nullptr, nullptr);
        // The way out slants from about row 20.7 to row 28 and the way back follows row 20, so the
        // row read below is crossed by both passes. Painting again over full paint must leave the
        // colour exactly as it was.
        for (float x = 10; x <= 54; x += 3.7f)
            f.painter.Drawing(f.at({x, 24 + (x - 30) / 6}), false);
        for (float x = 54; x >= 10; x -= 5.3f) f.painter.Drawing(f.at({x, 20}), false);
        f.painter.EndDraw();
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(f.painter.renderTexture()->read_pixels(rgba));
        for (int x = 14; x < 50; ++x) {
            const std::uint8_t* p =
                rgba.data() + ((PaintFixture::kH - 1 - 22) * PaintFixture::kW + x) * 4;
            EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}),
                      (std::array<int, 4>{204, 51, 102, 255}))
                << "x " << x;
        }
    }
}

TEST(RenderTexturePainter, DrawColorfulLineDriftsTowardEachColourInTurnAboutOnceASecond) {
    PaintFixture f;
    f.painter.paintType = PaintType::DrawColorfulLine;
    f.painter.Init();
    auto drag_for = [&](double seconds) {
        // Rounds to whole frames of a sixtieth: 0.5 seconds gives 30 frames and 0.55 gives 33.
        // Together they make 1.05 seconds, just past the point where the target changes.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            f.engine.clock.advance(1.0 / 60);
            // The position cycles through 40 columns, so the finger moves on every frame and each
            // call really draws.
            f.painter.Drawing(f.at({10.0f + (i % 40), 24}), false);
        }
    };
    // The index names the colour being approached. The pen starts at entry 0, red, so its first
    // target is entry 1.
    EXPECT_EQ(f.painter.colorful_index(), 1);
    drag_for(0.5);
    Color half = f.painter.current_pen_color();
    EXPECT_LT(half.r, 0.75f) << "toward green";
    EXPECT_GT(half.g, 0.25f);
    EXPECT_EQ(f.painter.colorful_index(), 1);
    drag_for(0.55);
    EXPECT_EQ(f.painter.colorful_index(), 0) << "after about a second the target is red again";
    Color turned = f.painter.current_pen_color();
    // Green went on rising until the target changed, so the reversal below is measured from a
    // later peak than the half-second reading.
    EXPECT_GT(turned.g, half.g);
    drag_for(0.5);
    Color back = f.painter.current_pen_color();
    EXPECT_GT(back.r, turned.r) << "now drifting back toward red";
    EXPECT_LT(back.g, turned.g);
    EXPECT_EQ(f.painter.penMat().color, back) << "the pen material follows";
    drag_for(0.55);
    EXPECT_EQ(f.painter.colorful_index(), 1);
}

TEST(RenderTexturePainter, ResetAndClearGiveTheStartingAndTheTransparentCanvas) {
    PaintFixture f;
    // This kind has its canvas from Init on, so the starting colour can be read before a stroke.
    f.painter.paintType = PaintType::None;
    f.painter.m_canvasColor = {0.2f, 0.4f, 0.6f, 1};
    f.painter.Init();
    // The colour channels are kept, 0.2 * 255 = 51 and so on, but alpha is stored as 0 although
    // the setting says 1.
    EXPECT_EQ(f.texel({3, 3}), (std::array<int, 4>{51, 102, 153, 0})) << "canvas colour, alpha 0";
    f.painter.ClickDraw(f.at({20, 20}), nullptr, 1, nullptr, nullptr);
    // Clearing gives transparent black, not the starting colour; ResetCanvas is what brings that
    // back.
    f.painter.ClearCanvas();
    EXPECT_EQ(f.texel({20, 20}), (std::array<int, 4>{0, 0, 0, 0}));
    f.painter.ResetCanvas();
    EXPECT_EQ(f.texel({20, 20}), (std::array<int, 4>{51, 102, 153, 0}));
}

TEST(RenderTexturePainter, AutoDestroyReleasesTheCanvasAndTheQuad) {
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        PaintFixture f;
        f.painter.isAutoDestroy = automatic;
        f.painter.Init();
        lq::MeshRenderer* quad = f.surface.get<lq::MeshRenderer>();
        ASSERT_NE(quad, nullptr);
        f.surface.remove(f.painter);
        // Must hold in both cases: the material belongs to the painter, so a quad that stays
        // behind has to let go of it. The checks read the painter after its removal, so they come
        // before the next frame.
        EXPECT_EQ(quad->material, nullptr) << "never showing a material that is gone";
        EXPECT_EQ(f.surface.get<lq::MeshRenderer>() == nullptr, automatic);
        EXPECT_EQ(f.painter.renderTexture() == nullptr, automatic);
        // Runs a frame with the painter gone, and in the second case with a quad that has no
        // material.
        f.frame();
    }
}

TEST(RenderTexturePainter, InitialisesWhenTheScreenOpensOnlyWhenAskedAndOnlyOnce) {
    PaintFixture f;
    f.frame();
    EXPECT_FALSE(f.painter.inited());
    PaintFixture g;
    g.painter.isAutoInit = true;
    g.frame();
    ASSERT_TRUE(g.painter.inited());
    const lq::RenderTexture* canvas = g.painter.renderTexture();
    g.painter.Init();
    // The same address shows that a second Init keeps the canvas, and with it the paint already
    // there.
    EXPECT_EQ(g.painter.renderTexture(), canvas);
}

TEST(RenderTexturePainter, WithoutOffscreenDrawingItSaysSoOnceAndIgnoresStrokes) {
    // The plain engine fixture offers no offscreen drawing, so Init cannot make a canvas.
    lq::testing::EngineFixture f;
    auto& painter = f.scene->create("Polish").add<RenderTexturePainter>();
    painter.Init();
    painter.Init();
    painter.ClickDraw(lq::PointerEvent{}, nullptr, 1, nullptr, nullptr);
    painter.Drawing(lq::PointerEvent{}, false);
    // A different position from the call before, so this would be a real segment if there were a
    // canvas to draw on.
    painter.Drawing(lq::PointerEvent{{650, 360}, {0.1f, 0, 0}}, false);
    EXPECT_FALSE(painter.inited());
    EXPECT_TRUE(f.engine.log.contains(
        "RenderTexturePainter: \"Polish\" has no canvas: nothing draws offscreen here"));
}

TEST(RenderTexturePainter, TheBrushIsShownOnlyForTheModeScriptOfTheCurrentMode) {
    PaintFixture f;
    // The script now serves another mode than the current one, so the painter finds no host for
    // its brush.
    f.mode_script.mode = design_mode::kMatch;
    f.painter.Init();
    f.painter.Drawing(f.at({10, 10}), false);
    EXPECT_FALSE(f.brush.active_self());
    EXPECT_TRUE(f.engine.log.contains("finds no active mode script for mode \"Free\""));
    GameManager::Instance().mode = design_mode::kMatch;
    f.painter.Drawing(f.at({20, 10}), false);
    EXPECT_TRUE(f.brush.active_self());
    // The mode changes in the middle of a stroke. The host found earlier is remembered, so EndDraw
    // can still hide the brush it showed.
    GameManager::Instance().mode = "Elsewhere";
    f.painter.Drawing(f.at({30, 10}), false);
    f.painter.EndDraw();
    EXPECT_FALSE(f.brush.active_self()) << "the stroke ends with the host it started with";
    // Shown by hand first, so the last check can tell a stroke that leaves the brush alone from
    // one that hides it.
    f.brush.set_active(true);
    f.painter.Drawing(f.at({20, 20}), false);
    f.painter.EndDraw();
    EXPECT_TRUE(f.brush.active_self()) << "another mode: the hook does nothing";
}

// A nail cloned after it was painted starts a canvas of its own; until then
// its quad shows nothing rather than the original's material.
TEST(RenderTexturePainter, ACloneOfAPaintedSurfaceShowsOnlyItsOwnCanvas) {
    PaintFixture f;
    f.painter.Init();
    f.painter.ClickDraw(f.at({20, 20}), nullptr, 1, nullptr, nullptr);
    lq::Object* copy = f.engine.instantiate(f.surface, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->get<RenderTexturePainter>();
    ASSERT_NE(copied, nullptr);
    // A clone takes over the settings but not the initialised state, and its copied quad starts
    // with no material.
    EXPECT_FALSE(copied->inited());
    EXPECT_EQ(copy->get<lq::MeshRenderer>()->material, nullptr);
    // The original is gone before the copy is initialised, so nothing the copy uses afterwards may
    // still belong to it.
    f.engine.destroy(f.surface);
    f.frame();
    copied->Init();
    EXPECT_NE(copied->renderTexture(), nullptr);
    EXPECT_EQ(copy->get<lq::MeshRenderer>()->material, &copied->canvasMat());
}

TEST(RenderTexturePainter, ABlankCanvasOfStrokesIsMadeAtItsFirstStrokeAndShowsNothingBefore) {
    PaintFixture f;
    f.painter.penColor({1, 0, 0, 1});
    f.painter.Init();
    ASSERT_TRUE(f.painter.inited());
    // Initialised and having a canvas are separate states: for line strokes the canvas waits until
    // there is something to paint.
    EXPECT_FALSE(f.painter.has_canvas());
    EXPECT_EQ(f.surface.get<lq::MeshRenderer>()->material, nullptr) << "the quad shows nothing";
    f.painter.ClickDraw(f.at({-40, -40}), nullptr, 1, nullptr, nullptr);
    EXPECT_FALSE(f.painter.has_canvas()) << "a press beside the nail paints nothing";

    f.painter.ClickDraw(f.at({20, 20}), nullptr, 1, nullptr, nullptr);
    ASSERT_TRUE(f.painter.has_canvas());
    EXPECT_EQ(f.surface.get<lq::MeshRenderer>()->material, &f.painter.canvasMat());
    EXPECT_EQ(f.texel({20, 20}), (std::array<int, 4>{255, 0, 0, 255}));
    // This texel is 40 columns and 24 rows from the press, far outside the stamp.
    EXPECT_EQ(f.texel({60, 44}), (std::array<int, 4>{0, 0, 0, 0})) << "the rest is blank";
}

TEST(RenderTexturePainter, ACanvasThatShowsFromTheStartIsMadeAtInit) {
    lq::Texture source = lq::testing::quadrants_texture(32);
    struct Case {
        PaintType kind;
        bool show_source;
        bool made;
    };
    // The canvas is made at once when it has something to show before a stroke: for the two kinds
    // that are not lines, or for a line that shows its source picture.
    const Case cases[] = {{PaintType::DrawLine, false, false},
                          {PaintType::DrawColorfulLine, false, false},
                          {PaintType::DrawLine, true, true},
                          {PaintType::Scribble, false, true},
                          {PaintType::None, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.show_source);
        PaintFixture f;
        f.painter.paintType = c.kind;
        f.painter.isShowSource = c.show_source;
        // Set in each case, which shows that having a source picture is not enough; for a line it
        // is isShowSource that calls for the canvas.
        f.painter.m_sourceTex = &source;
        f.painter.useSourceTexSize = false;
        f.painter.Init();
        EXPECT_EQ(f.painter.has_canvas(), c.made);
        // The quad has a material exactly when there is a canvas, so an empty one is never drawn.
        EXPECT_EQ(f.surface.get<lq::MeshRenderer>()->material != nullptr, c.made);
    }
}

}  // namespace
