// The layers standing still under what moves are drawn from a picture of
// them: the frames must be the very frames drawn layer by layer, whatever
// moves over them or changes among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

using testing::Gpu;

// A pulsing button over a translucent glow over a backdrop, as the main
// menu's play button; with or without the picture of the layers under it.
struct GlowUnderButton : testing::EngineFixture {
    // Members are built in the order they are declared, so the textures must stay above the
    // sprites made from them.
    Texture quads = testing::quadrants_texture(), glow_picture = testing::oval_texture(40, 40),
            button_picture = testing::make_texture("button", 24, 24, [](int x, int y) {
                // The outer 3 of 24 pixels on each side are half transparent, so what lies under
                // the button shows through its rim. A wrong picture of the layers below would
                // change those pixels too, not just the ones around the button.
                bool rim = x < 3 || y < 3 || x >= 21 || y >= 21;
                return Color{0.9f - x / 60.0f, 0.4f, 0.5f + y / 80.0f, rim ? 0.5f : 1};
            });
    Sprite backdrop = testing::sprite_of(quads, 2), glow = testing::sprite_of(glow_picture, 10),
           button_sprite = testing::sprite_of(button_picture, 12);
    std::unique_ptr<SdlRenderer> renderer;
    Object* button = nullptr;

    // Two fixtures that differ only in keep must draw equal frames. The sorting orders -100, 15
    // and 20 put the two still layers under the one that pulses.
    GlowUnderButton(SdlHeadlessWindow& window, bool keep) {
        engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
        renderer = std::make_unique<SdlRenderer>(window.renderer(), engine.log);
        renderer->set_background({0.93f, 0.93f, 0.9f, 1});
        renderer->set_window_keeps(SdlRenderer::WindowKeeps::No);
        renderer->keep_under_layers(keep);
        Object& back = add("Backdrop", backdrop, {0, 0, 0}, -100);
        back.transform().set_local_scale({4, 4, 1});
        add("Glow", glow, {0.5f, -0.2f, 0}, 15).get<SpriteRenderer>()->tint = {1, 0.85f, 0.95f,
                                                                               0.8f};
        button = &add("Button", button_sprite, {0.5f, -0.2f, 0}, 20);
    }
    // The renderer component keeps the address of s, so pass one of the fixture's own sprites and
    // not a temporary.
    Object& add(const std::string& name, const Sprite& s, Vec3 at, int order) {
        Object& o = scene->create(name);
        o.transform().set_local_position(at);
        auto& r = o.add<SpriteRenderer>();
        r.sprite = &s;
        r.sorting_order = order;
        return o;
    }
    // The button's pulse at frame i, springing as the game's does.
    void pose(int i) {
        // The pulse repeats every 30 frames. At i = 0 the sine is about -1, so s is 0.78; at i = 4
        // it overshoots to about 0.917; by i = 29 the power term has nearly died out and s rests
        // near 0.88.
        float t = static_cast<float>(i % 30) / 30;
        float s = 0.78f + 0.1f * (1 + std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * 2.1f));
        button->transform().set_local_scale({s, s, 1});
    }
    Image frame() {
        renderer->render(engine);
        Image image;
        // EXPECT and not ASSERT, since gtest's fatal checks cannot return from a function that
        // yields a value.
        EXPECT_TRUE(renderer->read_frame(image));
        return image;
    }
};

::testing::AssertionResult same(const Image& kept, const Image& drawn) {
    // The loop below is bounded by the kept image alone, so differing sizes must be turned away
    // first.
    if (kept.width != drawn.width || kept.height != drawn.height)
        return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < kept.rgba.size(); ++i) {
        // Bytes are compared exactly, with no tolerance, and the first difference ends the
        // comparison.
        if (kept.rgba[i] == drawn.rgba[i]) continue;
        write_png(kept, ::testing::TempDir() + "kept.png");
        write_png(drawn, ::testing::TempDir() + "drawn.png");
        // Four bytes make a pixel. In an image 100 wide, byte 406 is in pixel 101, reported as 1,1
        // channel 2.
        const std::size_t px = i / 4;
        return ::testing::AssertionFailure()
               << "pixel " << px % kept.width << "," << px / kept.width << " channel " << i % 4
               << ": " << int(kept.rgba[i]) << " against " << int(drawn.rgba[i])
               << " (kept.png, drawn.png in " << ::testing::TempDir() << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST(UnderLayer, APulsingButtonOverAStillGlowIsTheSameFrameForFrame) {
    LQ_NEED_GPU(window);
    // Both renderers share one window, but each has its own engine and scene; drawn is the
    // reference.
    GlowUnderButton kept(*window, true), drawn(*window, false);
    // Equal frames alone would also pass if the picture were never used, so at least one frame
    // must be seen to draw less.
    bool fewer = false;
    for (int i = 0; i < 2 * SdlUnderLayer::kSteadyFrames; ++i) {
        SCOPED_TRACE(i);
        kept.pose(i);
        drawn.pose(i);
        ASSERT_TRUE(same(kept.frame(), drawn.frame()));
        fewer = fewer || kept.renderer->last_frame_drawn() < drawn.renderer->last_frame_drawn();
    }
    EXPECT_TRUE(fewer) << "the backdrop and the glow were never drawn as one picture";
}

TEST(UnderLayer, AStillLayerThatChangesShowsAtOnce) {
    LQ_NEED_GPU(window);
    struct Case {
        const char* what;
        std::function<void(GlowUnderButton&)> change;
    };
    const Case cases[] = {
        {"the glow is tinted",
         [](GlowUnderButton& f) {
             f.engine.find("Glow")->get<SpriteRenderer>()->tint = {0.3f, 1, 0.4f, 0.6f};
         }},
        {"the glow moves",
         [](GlowUnderButton& f) {
             f.engine.find("Glow")->transform().set_local_position({0.2f, 0.1f, 0});
         }},
        {"the glow goes", [](GlowUnderButton& f) { f.engine.find("Glow")->set_active(false); }},
        {"the backdrop's picture changes",
         [](GlowUnderButton& f) {
             // The pixels are edited in place, in the same texture object, and the version is
             // raised along with them to mark the change.
             for (std::size_t i = 0; i < f.quads.pixels.size(); i += 8) f.quads.pixels[i] = 40;
             ++f.quads.version;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A change is not undone, so each case starts from a fresh pair.
        GlowUnderButton kept(*window, true), drawn(*window, false);
        // Long enough for the picture to be made and drawn from.
        const int steady = SdlUnderLayer::kSteadyFrames + 5;
        for (int i = 0; i < steady; ++i) {
            kept.pose(i);
            drawn.pose(i);
            kept.frame();
            drawn.frame();
        }
        // The picture must be in use just before the change, or the comparison after it would
        // prove nothing about a stale one.
        ASSERT_LT(kept.renderer->last_frame_drawn(), drawn.renderer->last_frame_drawn());
        c.change(kept);
        c.change(drawn);
        // The count carries on from steady, so the pulse does not jump. The first frame compared
        // is the first after the change, so even one late frame fails.
        for (int i = steady; i < steady + 6; ++i) {
            SCOPED_TRACE(i);
            kept.pose(i);
            drawn.pose(i);
            ASSERT_TRUE(same(kept.frame(), drawn.frame()));
        }
    }
}

}  // namespace
}  // namespace lq
