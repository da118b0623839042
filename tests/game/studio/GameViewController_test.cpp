/*
 * Runs the controller through whole engine frames, from raw pointer input to painted texels. A
 * test feeds one pointer sample, runs a frame, then reads the painter's stroke state, the brush
 * object's visibility and the canvas. A frame has to run before the first press, because the
 * painter is set to build itself when the screen opens. The last test builds its objects from
 * scene text instead and checks the loaded settings.
 */
#include "game/studio/GameViewController.h"

#include <gtest/gtest.h>

#include "engine/assets/scene_file.h"
#include "tests/game/studio/paint_fixture.h"

namespace {

using lq::Vec2;

struct ControllerFixture : studio_testing::PaintFixture {
    // Bound while the members are initialised, which works because the base fixture has already
    // made the scene by then.
    GameViewController& controller = scene->create("Holder").add<GameViewController>();

    ControllerFixture() {
        painter.isAutoInit = true;
        controller.painterCanvas = &surface;
    }
    // One call is one frame's view of the pointer, so a list of calls spells out exactly how
    // coarsely a gesture was sampled.
    void pointer(Vec2 texel, bool pressed) {
        engine.pointer.feed(screen_at(texel), pressed);
        frame();
    }
};

TEST(GameViewController, APressStampsAHeldPointerStrokesAndAReleaseEndsTheStroke) {
    ControllerFixture f;
    f.frame();
    f.pointer({20, 24}, true);
    EXPECT_TRUE(f.controller.pointer_down());
    EXPECT_EQ(f.texel({20, 24}), (std::array<int, 4>{255, 0, 0, 255})) << "the press's stamp";
    f.pointer({40, 24}, true);
    EXPECT_TRUE(f.painter.drawing());
    EXPECT_TRUE(f.brush.active_self());
    // Texel 40 is checked after the pointer has gone on to 50, so it lies inside the finished path
    // and not at its moving end.
    f.pointer({50, 24}, true);
    EXPECT_EQ(f.texel({40, 24})[3], 255) << "the stroke joins its points";
    f.pointer({50, 24}, false);
    EXPECT_FALSE(f.controller.pointer_down());
    EXPECT_FALSE(f.painter.drawing());
    EXPECT_FALSE(f.brush.active_self());
}

// However few frames a quick swipe spans, every motion up to the release
// is painted: the press's frame, the release's place and the way between.
TEST(GameViewController, AQuickSwipePaintsItsWholePathWhateverTheFrameRate) {
    // The checked path may be one leg of the gesture: two of the cases below share the same frames
    // and differ in the leg they look at.
    struct Swipe {
        const char* what;
        std::vector<std::pair<Vec2, bool>> frames;  // what each frame sees
        Vec2 from, to;                              // the path that must be painted
    };
    // Where the pointer leaves the canvas, the checked path is cut to the canvas itself: it is 64
    // texels wide, so a swipe to 200 is checked up to column 63, and one from -60 is checked from
    // column 0.
    const std::vector<Swipe> swipes = {
        {"press, then release elsewhere on the next frame",
         {{{10, 24}, true}, {{54, 24}, false}},
         {10, 24},
         {54, 24}},
        {"press, one move, release",
         {{{10, 12}, true}, {{30, 30}, true}, {{54, 36}, false}},
         {10, 12},
         {30, 30}},
        {"the release's own segment",
         {{{10, 12}, true}, {{30, 30}, true}, {{54, 36}, false}},
         {30, 30},
         {54, 36}},
        {"a swipe leaving the nail paints up to its edge",
         {{{20, 24}, true}, {{200, 24}, true}, {{200, 24}, false}},
         {20, 24},
         {63, 24}},
        {"a swipe from beside the nail across it",
         {{{-60, 24}, true}, {{200, 24}, false}},
         {0, 24},
         {63, 24}},
    };
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.what);
        ControllerFixture f;
        f.frame();
        for (auto [at, pressed] : swipe.frames) f.pointer(at, pressed);
        EXPECT_FALSE(f.painter.drawing());
        // Samples the path every twentieth of its length; from 10 to 54 that is a point each 2.2
        // texels, close enough to catch a gap between stamps.
        for (float k = 0; k <= 1; k += 0.05f) {
            Vec2 t = swipe.from + (swipe.to - swipe.from) * k;
            EXPECT_EQ(f.texel(t)[3], 255) << "unpainted at " << t.x << "," << t.y;
        }
    }
}

TEST(GameViewController, SwitchedOffItPaintsNothingAndEndsAStrokeInProgress) {
    ControllerFixture f;
    f.frame();
    f.pointer({10, 10}, true);
    f.pointer({20, 10}, true);
    // The stroke must end inside this call: the two checks after it run before another frame does.
    f.controller.set_enabled(false);
    EXPECT_FALSE(f.painter.drawing());
    EXPECT_FALSE(f.brush.active_self());
    // Counted after switching off, so the comparison below concerns just the later moves. The
    // pointer stays pressed throughout, as a finger would.
    int painted = f.painted_texels();
    f.pointer({40, 30}, true);
    f.pointer({50, 30}, true);
    EXPECT_EQ(f.painted_texels(), painted);
}

// A window taller than the view: a press in the bar above it reaches
// nothing, so a stroke begun there paints nothing when it crosses the nail.
TEST(GameViewController, AStrokeBegunInALetterboxBarPaintsNothing) {
    ControllerFixture f;
    f.engine.camera.set_screen(1280, 960);
    f.frame();
    // Fed directly because this point is given in world units, not as a canvas texel. The press is
    // seen by its own frame before the pointer moves onto the nail.
    f.engine.pointer.feed(f.engine.camera.world_to_screen({-0.3f, 3.6f}), true);
    f.frame();
    // Still the same press: no release comes between the bar and these points, although they cross
    // the nail at row 24.
    for (float x : {0.0f, 10.0f, 30.0f, 50.0f}) f.pointer({x, 24}, true);
    f.pointer({50, 24}, false);
    EXPECT_EQ(f.painted_texels(), 0);
    EXPECT_FALSE(f.mode_script.paint_helper);
    EXPECT_FALSE(f.brush.active_self());
    // The control: the same four points after a release, so the first of them is now a fresh press
    // inside the view. It shows that the zero above came from where the stroke began, not from
    // points that miss the canvas.
    for (float x : {0.0f, 10.0f, 30.0f, 50.0f}) f.pointer({x, 24}, true);
    f.pointer({50, 24}, false);
    EXPECT_GT(f.painted_texels(), 0) << "begun in the view, the same stroke paints";
    EXPECT_TRUE(f.mode_script.paint_helper);
}

TEST(GameViewController, WithoutASurfaceItSaysSoOnce) {
    ControllerFixture f;
    // An object that exists but carries no painter, so the reference is set and the lookup on it
    // is what fails. The message names both the holder and the object it points to.
    f.controller.painterCanvas = &f.brush;
    f.frame();
    f.pointer({10, 10}, true);
    f.pointer({20, 10}, true);
    EXPECT_TRUE(f.engine.log.contains(
        "GameViewController: \"Holder\": painterCanvas \"Brush\" has no RenderTexturePainter"));
}

// The nail's polish holder as a scene file writes it.
TEST(GameViewController, ScenesAttachTheControllerAndTheSurfaceWithTheirSettings) {
    lq::testing::EngineFixture f;
    // The holder's reference is a path to a child that the text lists further on, so it can be
    // resolved only once that child exists. The enum is written by name and the colours as arrays.
    lq::SceneLoadResult loaded = lq::load_scene_text(R"({"name": "nail", "objects": [
        {"name": "Holder", "components": [{"type": "GameViewController", "painterCanvas": "Holder/Surface"}],
         "children": [{"name": "Glow"}, {"name": "Surface", "components": [{"type": "RenderTexturePainter",
            "paintType": "DrawLine", "useVectorGraphic": false, "m_canvasWidth": 96, "m_canvasHeight": 160,
            "m_penColor": [0, 0.5, 1, 1], "brushScale": 0.5, "drawLerpDamp": 0.05, "isAutoInit": true,
            "paintColorful": [[1, 1, 0, 1]], "m_SortingOrder": 3, "m_cullMode": 0}]}]}]})",
                                                     "nail.json", -1, f.engine);
    ASSERT_EQ(loaded.error, "");
    f.engine.open_scene(std::move(loaded.scene));
    lq::Object* surface = f.engine.find("Surface");
    auto* painter = surface->get<RenderTexturePainter>();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->paintType, PaintType::DrawLine);
    EXPECT_FALSE(painter->useVectorGraphic);
    EXPECT_EQ(painter->m_canvasHeight, 160);
    EXPECT_EQ(painter->m_penColor, (lq::Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(painter->paintColorful.size(), 1u);
    // Compared by address: the path must lead to the very object in the open scene.
    EXPECT_EQ(f.engine.find("Holder")->get<GameViewController>()->painterCanvas.get(), surface);

    // An enum name that does not exist fails the load, and the error has to name both the field
    // and the file so that the bad entry can be found.
    lq::SceneLoadResult bad = lq::load_scene_text(R"({"name": "nail", "objects": [
        {"name": "S", "components": [{"type": "RenderTexturePainter", "paintType": "Glitter"}]}]})",
                                                  "nail.json", -1, f.engine);
    EXPECT_NE(bad.error.find("paintType"), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("nail.json"), std::string::npos) << bad.error;
}

}  // namespace
