// A cached group is drawn from a picture of its own: the frames must look
// as they do when each of its parts is drawn, whatever the group does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/assets/asset_library.h"
#include "engine/render/cached_group.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

using testing::Gpu;

// A pulsing card with a title and a caption over a backdrop, drawn into a
// kept frame as the game draws it; with or without its group cached.
struct PulsingCard : testing::EngineFixture {
    Texture quads = testing::quadrants_texture(),
            card_picture = testing::make_texture(
                "card", 48, 64,
                [](int x, int y) {
                    bool rim = x < 4 || y < 4 || x >= 44 || y >= 60;
                    return Color{0.3f + x / 96.0f, 0.8f - y / 128.0f, 0.55f, rim ? 0.45f : 1};
                }),
            title_picture = testing::oval_texture(30, 10),
            caption_picture = testing::stripes_texture(16);
    Sprite backdrop = testing::sprite_of(quads, 4),
           card_sprite = testing::sprite_of(card_picture, 20),
           title = testing::sprite_of(title_picture, 20),
           caption = testing::sprite_of(caption_picture, 24);
    std::unique_ptr<SdlRenderer> renderer;
    Object* card = nullptr;

    PulsingCard(SdlHeadlessWindow& window, bool cached) {
        engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
        renderer = std::make_unique<SdlRenderer>(window.renderer(), engine.log);
        renderer->set_background({0.93f, 0.93f, 0.9f, 1});
        renderer->set_window_keeps(SdlRenderer::WindowKeeps::No);
        add("Backdrop", backdrop, {0, 0, 0}, nullptr).get<SpriteRenderer>()->sorting_order = -5;
        card = &add("Card", card_sprite, {-1, 0.3f, 0}, nullptr);
        add("Title", title, {0, -0.6f, 0}, card);
        add("Caption", caption, {0.3f, -1.0f, 0}, card).get<SpriteRenderer>()->tint = {1, 1, 1,
                                                                                       0.8f};
        if (cached) card->add<CachedGroup>();
    }
    Object& add(const std::string& name, const Sprite& s, Vec3 at, Object* parent) {
        Object& o =
            parent ? parent->add_child(std::make_unique<Object>(name)) : scene->create(name);
        o.transform().set_local_position(at);
        o.add<SpriteRenderer>().sprite = &s;
        return o;
    }
    // The pulse at frame i: growing and springing back, a little turned.
    void pose(int i) {
        float t = static_cast<float>(i) / 30;
        float s = 0.85f + 0.1f * std::abs(std::sin(t * 3.14159f)) * (1 + 0.3f * std::sin(t * 20));
        card->transform().set_local_scale({s, s, 1});
        card->transform().set_local_rotation({0, 0, 2 * std::sin(t * 2)});
    }
    Image frame() {
        renderer->render(engine);
        Image image;
        EXPECT_TRUE(renderer->read_frame(image));
        return image;
    }
};

// How far two frames are apart: the share of pixels a channel of which
// differs by more than a tenth, and the mean difference over all channels.
struct Apart {
    double far_share = 0;
    double mean = 0;
};
Apart apart(const Image& a, const Image& b) {
    Apart d;
    std::size_t far = 0;
    for (std::size_t px = 0; px < a.rgba.size(); px += 4) {
        int worst = 0;
        for (std::size_t i = px; i < px + 4; ++i) {
            int step = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
            worst = std::max(worst, step);
            d.mean += step;
        }
        far += worst > 25 ? 1 : 0;
    }
    d.mean /= static_cast<double>(a.rgba.size());
    d.far_share = static_cast<double>(far) / static_cast<double>(a.rgba.size() / 4);
    return d;
}

::testing::AssertionResult look_alike(const Image& cached, const Image& drawn) {
    if (cached.width != drawn.width || cached.height != drawn.height)
        return ::testing::AssertionFailure() << "sizes differ";
    Apart d = apart(cached, drawn);
    // The picture is drawn a little smaller or turned from how it holds the
    // card: filtered twice, a hard edge steps a pixel sooner or later here
    // and there (the parts' outlines are about 1 % of the frame's pixels),
    // and nothing else moves. A part left as it was would show in far more.
    if (d.far_share <= 0.005 && d.mean <= 0.2) return ::testing::AssertionSuccess();
    write_png(cached, ::testing::TempDir() + "cached.png");
    write_png(drawn, ::testing::TempDir() + "drawn.png");
    return ::testing::AssertionFailure()
           << d.far_share << " of the pixels apart by more than 25, " << d.mean
           << " on average (cached.png, drawn.png in " << ::testing::TempDir() << ")";
}

TEST(CachedGroup, APulsingCardLooksTheSameFrameForFrameAsItsPartsDrawnEach) {
    LQ_NEED_GPU(window);
    PulsingCard cached(*window, true), drawn(*window, false);
    for (int i = 0; i < 90; ++i) {
        SCOPED_TRACE(i);
        cached.pose(i);
        drawn.pose(i);
        Image with = cached.frame(), without = drawn.frame();
        ASSERT_TRUE(look_alike(with, without));
        EXPECT_EQ(cached.renderer->last_frame_items() + 2, drawn.renderer->last_frame_items())
            << "the card and its texts are one item";
    }
}

TEST(CachedGroup, APartThatChangesOnItsOwnShowsAtOnce) {
    LQ_NEED_GPU(window);
    struct Case {
        const char* what;
        std::function<void(PulsingCard&)> change;
    };
    const Case cases[] = {
        {"the title is tinted",
         [](PulsingCard& f) {
             f.engine.find("Title")->get<SpriteRenderer>()->tint = {1, 0.2f, 0.2f, 1};
         }},
        {"the caption moves alone",
         [](PulsingCard& f) {
             f.engine.find("Caption")->transform().set_local_position({-0.4f, -0.9f, 0});
         }},
        {"the title goes", [](PulsingCard& f) { f.engine.find("Title")->set_active(false); }},
        {"the card's picture changes",
         [](PulsingCard& f) {
             for (std::size_t i = 0; i < f.card_picture.pixels.size(); i += 12)
                 f.card_picture.pixels[i] = 0;
             ++f.card_picture.version;
         }},
        {"the group is let go",
         [](PulsingCard& f) {
             if (auto* group = f.card->get<CachedGroup>()) group->set_enabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PulsingCard cached(*window, true), drawn(*window, false);
        for (int i = 0; i < 20; ++i) {
            cached.pose(i);
            drawn.pose(i);
            cached.frame();
            drawn.frame();
        }
        c.change(cached);
        c.change(drawn);
        EXPECT_TRUE(look_alike(cached.frame(), drawn.frame()));
    }
}

}  // namespace
}  // namespace lq
