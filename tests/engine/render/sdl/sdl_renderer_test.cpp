#include "engine/render/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/asset_library.h"
#include "engine/render/hold_detail.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

using testing::Gpu;

// Every frame test draws at 320 x 180: 30 pixels per world unit. Values
// drawn by llvmpipe and by a GPU differ by a step or two at filtered edges.
constexpr int kTolerance = 6;

struct FrameFixture : testing::EngineFixture {
    AssetLibrary assets{"/nonexistent", "/nonexistent", engine.log};

    Object& sprite(const std::string& name, const Sprite& s, Vec3 position, float rotation = 0,
                   Vec3 scale = {1, 1, 1}, Object* parent = nullptr) {
        Object& o =
            parent ? parent->add_child(std::make_unique<Object>(name)) : scene->create(name);
        o.transform().set_local_position(position);
        o.transform().set_local_rotation({0, 0, rotation});
        o.transform().set_local_scale(scale);
        o.add<SpriteRenderer>().sprite = &s;
        return o;
    }

    Image draw(SdlHeadlessWindow& window) {
        engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
        SdlRenderer renderer(window.renderer(), engine.log);
        renderer.set_background({0.93f, 0.93f, 0.9f, 1});
        renderer.render(engine);
        Image image;
        EXPECT_TRUE(renderer.read_frame(image));
        return image;
    }
};

TEST(RenderFrame, RotatedSkewedTintedAndMirroredSprites) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    Texture quads = testing::quadrants_texture();
    Sprite big = testing::sprite_of(quads, 16), small = testing::sprite_of(quads, 32);
    f.sprite("Plain", big, {-4, 1.3f});
    f.sprite("Turned", big, {-1.3f, 1.3f}, 30);
    // A turned child of a turned, unevenly scaled parent is a parallelogram.
    Object& squash = f.sprite("Squash", small, {2.8f, 0.6f}, 30, {2.4f, 0.8f});
    f.sprite("Skewed", small, {0, -1.6f}, 45, {1, 1, 1}, &squash);
    f.sprite("Under", big, {-4, -1.4f});
    f.sprite("Tinted", big, {-3.3f, -1.8f}).get<SpriteRenderer>()->tint = {1, 0.5f, 0.8f, 0.6f};
    f.sprite("Mirrored", big, {-0.5f, -1.4f}).get<SpriteRenderer>()->flip_x = true;
    // Sorted by order before hierarchy: drawn first although it comes last.
    f.sprite("Behind", big, {-3.6f, 1.6f}).get<SpriteRenderer>()->sorting_order = -1;
    EXPECT_TRUE(testing::matches_golden(f.draw(*window), "frame_sprites", kTolerance));
}

TEST(RenderFrame, MaskClipsItsLayersExactlyAtItsOutline) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    Texture oval = testing::oval_texture(40, 64), stripes = testing::stripes_texture(),
            quads = testing::quadrants_texture();
    Sprite nail = testing::sprite_of(oval, 20), pattern = testing::sprite_of(stripes, 8),
           sticker = testing::sprite_of(quads, 24), card = testing::sprite_of(quads, 5);
    // Left: mask and layers share a transform. Right: the layers turn and
    // scale on their own under a mask that is turned and squashed.
    for (int side = 0; side < 2; ++side) {
        std::string n = std::to_string(side);
        Object& shape = f.sprite("Shape" + n, nail, {side ? 2.6f : -2.6f, 0}, side ? -20.0f : 0,
                                 side ? Vec3{1.3f, 0.8f, 1} : Vec3{1, 1, 1});
        shape.get<SpriteRenderer>()->tint = {1, 0.85f, 0.85f, 1};
        Object& mask = shape.add_child(std::make_unique<Object>("Mask" + n));
        mask.add<SpriteMask>().sprite = &nail;
        for (auto [name, s, pos, turn] :
             {std::tuple{"Pattern", &pattern, Vec3{0, 0, 0}, side ? 35.0f : 0.0f},
              std::tuple{"Sticker", &sticker, Vec3{0.7f, 1.2f, 0}, side ? -50.0f : 0.0f}}) {
            Object& layer = f.sprite(name + n, *s, pos, turn, {1, 1, 1}, &shape);
            auto* r = layer.get<SpriteRenderer>();
            r->mask_interaction = MaskInteraction::VisibleInsideMask;
            r->mask = Ref<Object>(&mask);
            r->sorting_order = 1;
        }
    }
    // Shown only outside the left mask, drawn over everything.
    Object& veil = f.sprite("Veil", card, {-2.6f, -1.9f});
    auto* r = veil.get<SpriteRenderer>();
    r->tint = {1, 1, 1, 0.7f};
    r->sorting_order = 2;
    r->mask_interaction = MaskInteraction::VisibleOutsideMask;
    r->mask = Ref<Object>(f.engine.find("Mask0"));
    EXPECT_TRUE(testing::matches_golden(f.draw(*window), "frame_masks", kTolerance));
}

TEST(RenderFrame, MaskedLayersVanishWhenTheirMaskIsOff) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    Texture quads = testing::quadrants_texture(), oval = testing::oval_texture(40, 64);
    Sprite s = testing::sprite_of(quads, 8), nail = testing::sprite_of(oval, 20);
    Object& mask = f.scene->create("Mask");
    mask.add<SpriteMask>().sprite = &nail;
    mask.set_active(false);
    auto* r = f.sprite("Layer", s, {0, 0}).get<SpriteRenderer>();
    r->mask_interaction = MaskInteraction::VisibleInsideMask;
    r->mask = Ref<Object>(&mask);
    Image image = f.draw(*window);
    const std::uint8_t* centre =
        image.rgba.data() + (static_cast<std::size_t>(90) * Gpu::kWidth + 160) * 4;
    EXPECT_NEAR(centre[0], 237, 2) << "the background shows where the layer would be";
}

// A list of many masked nails is drawn in several runs, the GPU set to
// work between them: every run's layers must land, each clipped to its nail.
TEST(RenderFrame, EveryOneOfManyMaskedLayersIsClippedToItsOwnMask) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    Texture quads = testing::quadrants_texture(), oval = testing::oval_texture(40, 64);
    Sprite layer = testing::sprite_of(quads, 8), nail = testing::sprite_of(oval, 20);
    constexpr int kColumns = 8, kRows = 5;
    std::vector<Vec2> centres;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            Vec2 at{-4.67f + column * 1.33f, 2.4f - row * 1.2f};
            centres.push_back(at);
            std::string n = std::to_string(centres.size());
            Object& mask = f.scene->create("Mask" + n);
            mask.transform().set_local_position({at.x, at.y, 0});
            mask.transform().set_local_scale({0.25f, 0.25f, 1});
            mask.add<SpriteMask>().sprite = &nail;
            // The nail's centre on the layer's red quarter.
            auto* r =
                f.sprite("Layer" + n, layer, {at.x + 0.5f, at.y - 0.5f, 0}, 0, {0.5f, 0.5f, 1})
                    .get<SpriteRenderer>();
            r->mask_interaction = MaskInteraction::VisibleInsideMask;
            r->mask = Ref<Object>(&mask);
        }
    Image image = f.draw(*window);
    // Green tells the red quarter (26) from the background (237).
    auto green_at = [&](Vec2 world) {
        int x = static_cast<int>(160 + world.x * 30), y = static_cast<int>(90 - world.y * 30);
        return image.rgba[(static_cast<std::size_t>(y) * Gpu::kWidth + x) * 4 + 1];
    };
    for (std::size_t i = 0; i < centres.size(); ++i) {
        SCOPED_TRACE("nail " + std::to_string(i));
        EXPECT_NEAR(green_at(centres[i]), 26, kTolerance) << "the layer inside its nail";
        EXPECT_NEAR(green_at({centres[i].x - 0.4f, centres[i].y}), 237, kTolerance)
            << "the background beside it, where the layer lies outside the nail";
    }
}

TEST(RenderFrame, CanvasOnAQuadIsHiddenWhereItsMaskTextureIsClear) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    f.engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
    SdlRenderer renderer(window->renderer(), f.engine.log);
    Texture tip = testing::soft_tip_texture(32), oval = testing::oval_texture(40, 64);
    RenderTexture canvas(renderer.offscreen(), 64, 96);
    ASSERT_TRUE(canvas.valid());
    canvas.clear({0, 0, 0, 0});
    Material pen;
    pen.color = {0.85f, 0.1f, 0.35f, 1};
    // A stroke that runs off the canvas's left edge and across its middle.
    for (int i = 0; i < 40; ++i) {
        float x = -10.0f + i * 2.0f, y = 20.0f + i * 1.5f;
        canvas.draw_texture({{x - 16, y - 16}, {x + 16, y + 16}}, tip, pen);
    }
    // A blob over the bottom of the canvas shows the mask's curve there.
    pen.color = {0.2f, 0.5f, 0.9f, 1};
    canvas.draw_texture({{-8, 60}, {72, 140}}, tip, pen);
    Material display;
    display.set_texture("_MainTex", &canvas.texture());
    display.set_texture("_MaskTex", &oval);
    display.blend_src = BlendFactor::One;
    display.cull = CullMode::Back;
    for (int side = 0; side < 2; ++side) {
        Object& quad = f.scene->create("Polish" + std::to_string(side));
        quad.transform().set_local_position({side ? 2.0f : -2.0f, 0, 0});
        quad.transform().set_local_rotation({0, 0, side ? 25.0f : 0.0f});
        quad.transform().set_local_scale({side ? 2.5f : 3.0f, 3.0f, 1});
        auto& mesh = quad.add<MeshRenderer>();
        mesh.mesh = Mesh::quad(0.64f, 0.96f);
        mesh.material = &display;
    }
    renderer.set_background({0.93f, 0.93f, 0.9f, 1});
    renderer.render(f.engine);
    Image image;
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_TRUE(testing::matches_golden(image, "frame_canvas", kTolerance));
}

// Pixels of `image` within `tolerance` of a colour in every channel.
int pixels_of(const Image& image, Color c, int tolerance = 8) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        if (std::abs(image.rgba[i] - c.r * 255) <= tolerance &&
            std::abs(image.rgba[i + 1] - c.g * 255) <= tolerance &&
            std::abs(image.rgba[i + 2] - c.b * 255) <= tolerance)
            ++n;
    return n;
}

// A canvas quad and a masked run that each reach past an edge of the view
// still show the part inside it. The quad hangs in the chain of a zoomed
// thumb: a hand turned 45.241 degrees and scaled unevenly, the nail turned
// -42 inside it, the surface scaled 2/3, so it is skewed and its top corner
// pokes above the view, as the zoomed thumb's did.
TEST(RenderFrame, ShapesThatCrossTheEdgeOfTheViewShowTheirPartInsideIt) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    f.engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
    SdlRenderer renderer(window->renderer(), f.engine.log);
    const Color polish{0.96f, 0.82f, 0.2f, 1}, pattern{0.1f, 0.6f, 0.5f, 1};
    Texture oval = testing::oval_texture(40, 64);
    RenderTexture canvas(renderer.offscreen(), 162, 277);
    ASSERT_TRUE(canvas.valid());
    canvas.clear({0, 0, 0, 0});
    Material pen;
    pen.color = polish;
    pen.blend_src = BlendFactor::One;
    pen.blend_dst = BlendFactor::Zero;
    // A band over the top of the canvas, as a stroke across the nail leaves.
    Vertex tl{{0, 0}, Color{}, {}}, tr{{162, 0}, Color{}, {}}, br{{162, 120}, Color{}, {}},
        bl{{0, 120}, Color{}, {}};
    canvas.draw_triangles({tl, tr, br, tl, br, bl}, pen);
    Material display;
    display.set_texture("_MainTex", &canvas.texture());
    display.set_texture("_MaskTex", &oval);
    display.blend_src = BlendFactor::One;
    display.cull = CullMode::Back;
    Object& hand = f.scene->create("Hand");
    hand.transform().set_local_position({-2.9f, 1.0f, 0});
    hand.transform().set_local_rotation({0, 0, 45.241f});
    hand.transform().set_local_scale({2.8f, 2.5f, 1});
    Object& nail = hand.add_child(std::make_unique<Object>("Nail"));
    nail.transform().set_local_rotation({0, 0, -42});
    Object& surface = nail.add_child(std::make_unique<Object>("Polish_Surface"));
    surface.transform().set_local_scale({0.6667f, 0.6667f, 1});
    auto& quad = surface.add<MeshRenderer>();
    quad.mesh = Mesh::quad(1.62f, 2.77f);
    quad.material = &display;

    // Right: a pattern clipped by a nail mask that runs off the right edge.
    Texture flat = testing::make_texture("flat", 8, 8, [&](int, int) { return pattern; });
    Sprite nail_shape = testing::sprite_of(oval, 10), fill = testing::sprite_of(flat, 2);
    Object& mask = f.scene->create("Mask");
    mask.transform().set_local_position({4.9f, 0.3f, 0});
    mask.transform().set_local_rotation({0, 0, -30});
    mask.add<SpriteMask>().sprite = &nail_shape;
    auto* layer = f.sprite("Pattern", fill, {4.9f, 0.3f}).get<SpriteRenderer>();
    layer->mask_interaction = MaskInteraction::VisibleInsideMask;
    layer->mask = Ref<Object>(&mask);

    renderer.set_background({0.93f, 0.93f, 0.9f, 1});
    renderer.render(f.engine);
    Image image;
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_GT(pixels_of(image, polish), 1500) << "the painted band on the skewed quad";
    EXPECT_GT(pixels_of(image, pattern), 1500) << "the masked pattern at the right edge";
    EXPECT_TRUE(testing::matches_golden(image, "frame_past_the_edge", kTolerance));
}

TEST(RenderFrame, ReadBackRowsRunFromTheTopOfTheScreen) {
    LQ_NEED_GPU(window);
    FrameFixture f;
    Texture red = testing::make_texture("red", 4, 4, [](int, int) { return Color{1, 0, 0, 1}; });
    Sprite s = testing::sprite_of(red, 4);
    f.sprite("TopLeft", s, {-Camera::kWidth / 2 + 0.5f, Camera::kHeight / 2 - 0.5f});
    Image image = f.draw(*window);
    ASSERT_EQ(image.width, Gpu::kWidth);
    ASSERT_EQ(image.height, Gpu::kHeight);
    const std::uint8_t* top_left = image.rgba.data() + (5 * Gpu::kWidth + 5) * 4;
    const std::uint8_t* bottom_left =
        image.rgba.data() + ((Gpu::kHeight - 6) * Gpu::kWidth + 5) * 4;
    EXPECT_EQ(top_left[0], 255);
    EXPECT_EQ(top_left[1], 0);
    EXPECT_NE(bottom_left[1], 0);
}

TEST(RenderFrame, LetterboxesAWideWindowAndKeepsTheViewAt16By9) {
    std::string why;
    auto wide = SdlHeadlessWindow::open(400, 180, why);
    if (!wide) GTEST_SKIP() << "no headless renderer: " << why;
    FrameFixture f;
    f.engine.camera.set_screen(400, 180);
    SdlRenderer renderer(wide->renderer(), f.engine.log);
    Texture white = testing::make_texture("white", 4, 4, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    Sprite s = testing::sprite_of(white, 4);
    // Far wider than the view: only the view shows it.
    f.sprite("Wide", s, {0, 0}, 0, {40, 1, 1});
    renderer.render(f.engine);
    Image image;
    ASSERT_TRUE(renderer.read_frame(image));
    auto at = [&](int x, int y) {
        return image.rgba.data() + (static_cast<std::size_t>(y) * 400 + x) * 4;
    };
    Color bar = SdlRenderer::kLetterbox;
    EXPECT_NEAR(at(10, 90)[0], bar.r * 255, 1) << "left bar";
    EXPECT_NEAR(at(390, 90)[2], bar.b * 255, 1) << "right bar";
    EXPECT_EQ(at(41, 90)[0], 255) << "the view starts at x = 40";
    EXPECT_EQ(at(358, 90)[0], 255) << "and ends at x = 360";
}

// What the scene lets reach into the bars (a backdrop) shows there mirrored
// at the view's edge and a shade darker; it follows a change of the
// backdrop on a kept frame too.
TEST(RenderFrame, ABackdropReachesIntoTheBarsMirroredAndShaded) {
    std::string why;
    auto wide = SdlHeadlessWindow::open(400, 180, why);
    if (!wide) GTEST_SKIP() << "no headless renderer: " << why;
    FrameFixture f;
    f.engine.camera.set_screen(400, 180);
    SdlRenderer renderer(wide->renderer(), f.engine.log);
    Texture halves = testing::make_texture("halves", 8, 4, [](int x, int) {
        return x < 4 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    });
    Sprite s = testing::sprite_of(halves, 1);
    Object& backdrop = f.sprite("Backdrop", s, {0, 0}, 0, {Camera::kWidth / 8, 1.5f, 1});
    backdrop.get<SpriteRenderer>()->into_bars = true;
    Image image;
    auto at = [&](int x, int y) {
        return image.rgba.data() + (static_cast<std::size_t>(y) * 400 + x) * 4;
    };
    const float shade = SdlRenderer::kBarShade.a;
    auto shaded = [&](float c, float bar) { return 255 * (c * (1 - shade) + bar * shade); };
    renderer.render(f.engine);
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_NEAR(at(10, 90)[0], shaded(1, SdlRenderer::kLetterbox.r), kTolerance) << "left bar";
    EXPECT_NEAR(at(10, 90)[2], shaded(0, SdlRenderer::kLetterbox.b), kTolerance);
    EXPECT_NEAR(at(390, 90)[2], shaded(1, SdlRenderer::kLetterbox.b), kTolerance) << "right bar";
    EXPECT_EQ(at(41, 90)[0], 255) << "the view itself is not shaded";

    backdrop.get<SpriteRenderer>()->tint = {0, 1, 0, 1};
    renderer.render(f.engine);
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_NEAR(at(10, 90)[1], shaded(0, SdlRenderer::kLetterbox.g), kTolerance)
        << "red tinted green is black";
    EXPECT_NEAR(at(390, 90)[2], shaded(0, SdlRenderer::kLetterbox.b), kTolerance)
        << "the bars follow the backdrop";

    // A picture laid over the whole view (a video) hides the backdrop in
    // the bars too, and shows there itself when marked.
    Texture white = testing::make_texture("white", 4, 4, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    Sprite over_sprite = testing::sprite_of(white, 1);
    Object& over = f.sprite("Over", over_sprite, {0, 0}, 0, {Camera::kWidth / 4, 1.5f, 1});
    over.get<SpriteRenderer>()->sorting_order = 5;
    renderer.render(f.engine);
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_NEAR(at(390, 90)[2], SdlRenderer::kLetterbox.b * 255, 1) << "hidden under the video";
    over.get<SpriteRenderer>()->into_bars = true;
    renderer.render(f.engine);
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_NEAR(at(390, 90)[1], shaded(1, SdlRenderer::kLetterbox.g), kTolerance)
        << "the video's own backdrop";
    over.set_active(false);

    backdrop.get<SpriteRenderer>()->into_bars = false;
    renderer.render(f.engine);
    ASSERT_TRUE(renderer.read_frame(image));
    EXPECT_NEAR(at(10, 90)[0], SdlRenderer::kLetterbox.r * 255, 1) << "unmarked: plain bars";
}

// A frame kept and partly drawn again must be the frame drawn whole. The
// screen: an opaque backdrop, sprites that overlap, layers clipped by a
// nail mask, and a painted canvas shown through a mask texture.
struct KeptFrames : FrameFixture {
    Texture quads = testing::quadrants_texture(), oval = testing::oval_texture(40, 64),
            stripes = testing::stripes_texture(), tip = testing::soft_tip_texture(32);
    Sprite backdrop = testing::sprite_of(quads, 4), card = testing::sprite_of(quads, 16),
           nail = testing::sprite_of(oval, 20), pattern = testing::sprite_of(stripes, 8);
    Color background{0.93f, 0.93f, 0.9f, 1};
    std::unique_ptr<SdlRenderer> kept;
    std::unique_ptr<RenderTexture> canvas;
    Material display, pen;

    Object& backdrop_object() { return *engine.find("Backdrop"); }

    explicit KeptFrames(SdlHeadlessWindow& window) {
        engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
        kept = std::make_unique<SdlRenderer>(window.renderer(), engine.log);
        kept->set_background(background);
        sprite("Backdrop", backdrop, {-2.5f, 0}, 0, {0.8f, 0.7f, 1})
            .get<SpriteRenderer>()
            ->sorting_order = -5;
        // Opaque, but turned: it hides only part of its box.
        sprite("Turned", backdrop, {2.4f, 1.4f}, 25, {0.3f, 0.3f, 1})
            .get<SpriteRenderer>()
            ->sorting_order = -4;
        sprite("A", card, {-3, 1.2f});
        sprite("B", card, {-2.3f, 0.7f}).get<SpriteRenderer>()->tint = {1, 0.6f, 0.9f, 0.7f};
        sprite("C", card, {2, 1.3f}).get<SpriteRenderer>()->sorting_order = 1;
        sprite("D", card, {2.7f, 1.6f}).get<SpriteRenderer>()->sorting_order = 2;
        Object& mask = scene->create("Mask");
        mask.transform().set_local_position({0, -1.4f, 0});
        mask.add<SpriteMask>().sprite = &nail;
        for (auto [name, s, x] :
             {std::tuple{"Pattern", &pattern, 0.0f}, std::tuple{"Sticker", &card, 0.6f}}) {
            auto* r = sprite(name, *s, {x, -1.2f}).get<SpriteRenderer>();
            r->mask_interaction = MaskInteraction::VisibleInsideMask;
            r->mask = Ref<Object>(&mask);
            r->sorting_order = 3;
        }
        canvas = std::make_unique<RenderTexture>(kept->offscreen(), 64, 96);
        canvas->clear({0, 0, 0, 0});
        pen.color = {0.85f, 0.1f, 0.35f, 1};
        paint(20);
        display.set_texture("_MainTex", &canvas->texture());
        display.set_texture("_MaskTex", &oval);
        display.blend_src = BlendFactor::One;
        Object& quad = scene->create("Polish");
        quad.transform().set_local_position({3.6f, -1.5f, 0});
        quad.transform().set_local_scale({2, 2, 1});
        auto& mesh = quad.add<MeshRenderer>();
        mesh.mesh = Mesh::quad(0.64f, 0.96f);
        mesh.material = &display;
    }
    void paint(float y) { canvas->draw_texture({{8, y}, {56, y + 48}}, tip, pen); }
    void move(const char* name, Vec3 to) { engine.find(name)->transform().set_local_position(to); }
    SpriteRenderer& renderer_of(const char* name) {
        return *engine.find(name)->get<SpriteRenderer>();
    }

    Image kept_frame() {
        kept->render(engine);
        Image image;
        EXPECT_TRUE(kept->read_frame(image));
        return image;
    }
    // The same renderer (the canvas is its target) drawing everything again.
    Image whole_frame() {
        kept->redraw_all();
        return kept_frame();
    }
};

::testing::AssertionResult same_pixels(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (std::abs(int(a.rgba[i]) - int(b.rgba[i])) > 1) {
            std::size_t px = i / 4;
            write_png(a, ::testing::TempDir() + "kept.png");
            write_png(b, ::testing::TempDir() + "whole.png");
            return ::testing::AssertionFailure()
                   << "first difference at x=" << px % a.width << " y=" << px / a.width
                   << " (see kept.png and whole.png in " << ::testing::TempDir() << ")";
        }
    return ::testing::AssertionSuccess();
}

// Start-up shrinks the first screen's pictures while the window opens: a
// picture drawn from such a copy is the picture shrunk as it is uploaded,
// and its file is not read again for it.
TEST(RenderFrame, APictureShrunkAheadIsDrawnAsItIsWhenShrunkAtItsUpload) {
    LQ_NEED_GPU(window);
    auto frame = [&](bool shrunk_ahead, int& reads) {
        Texture picture = testing::quadrants_texture(128);
        Image file{picture.width, picture.height, picture.pixels};
        picture.pixels.clear();
        picture.reread = [&reads, file](std::vector<std::uint8_t>& px) {
            ++reads;
            px = file.rgba;
            return true;
        };
        if (shrunk_ahead)
            picture.take_smaller = [file](float share, Texture::Smaller& out) {
                SdlTextures::shrink_ahead(file, 0.32f, out);
                return out.share >= share;
            };
        // 30 pixels per unit over 96 texels: about a third of its pixels.
        Sprite s = testing::sprite_of(picture, 96);
        FrameFixture f;
        f.sprite("Picture", s, {-1, 0}, 0, {1.02f, 1, 1});
        f.sprite("Over", s, {0.2f, 0.3f}).get<SpriteRenderer>()->tint = {1, 1, 1, 0.5f};
        return f.draw(*window);
    };
    int reads_here = 0, reads_ahead = 0;
    Image here = frame(false, reads_here);
    Image ahead = frame(true, reads_ahead);
    EXPECT_EQ(reads_here, 1);
    EXPECT_EQ(reads_ahead, 0);
    EXPECT_TRUE(same_pixels(here, ahead));
}

TEST(KeptFrame, DrawsOnlyWhatChangedAndMatchesTheFrameDrawnWhole) {
    LQ_NEED_GPU(window);
    struct Case {
        const char* what;
        std::function<void(KeptFrames&)> change;
    };
    const Case cases[] = {
        {"a sprite moves",
         [](KeptFrames& f) {
             f.move("A", {-3.4f, 0.9f, 0});
         }},
        {"a sprite goes", [](KeptFrames& f) { f.engine.find("B")->set_active(false); }},
        {"a sprite over a turned picture goes",
         [](KeptFrames& f) { f.engine.find("D")->set_active(false); }},
        {"a sprite fades", [](KeptFrames& f) { f.renderer_of("B").tint.a = 0.3f; }},
        {"overlapping sprites change order",
         [](KeptFrames& f) { f.renderer_of("C").sorting_order = 4; }},
        {"a masked layer moves",
         [](KeptFrames& f) {
             f.move("Sticker", {0.3f, -1.8f, 0});
         }},
        {"the mask moves",
         [](KeptFrames& f) {
             f.move("Mask", {0.4f, -1.2f, 0});
         }},
        {"the canvas is painted", [](KeptFrames& f) { f.paint(44); }},
        {"a dab near the canvas's corner",
         [](KeptFrames& f) {
             f.canvas->draw_texture({{6, 72}, {18, 84}}, f.tip, f.pen);
         }},
        {"a picture's pixels change",
         [](KeptFrames& f) {
             for (std::size_t i = 0; i < f.stripes.pixels.size(); i += 8) f.stripes.pixels[i] = 0;
             ++f.stripes.version;
         }},
    };
    // Kept in the frame target, or in a window that keeps what it was given.
    for (auto keeps : {SdlRenderer::WindowKeeps::No, SdlRenderer::WindowKeeps::Yes}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(keeps == SdlRenderer::WindowKeeps::Yes ? "in the window"
                                                                : "in the target");
            KeptFrames f(*window);
            f.kept->set_window_keeps(keeps);
            f.kept_frame();
            c.change(f);
            Image kept = f.kept_frame();
            EXPECT_EQ(f.kept->frame_in_window(), keeps == SdlRenderer::WindowKeeps::Yes);
            EXPECT_TRUE(f.kept->has_new_frame());
            EXPECT_GT(f.kept->last_frame_drawn(), 0u);
            EXPECT_LT(f.kept->last_frame_drawn(), f.kept->last_frame_items())
                << "only the items over the change are drawn again";
            EXPECT_TRUE(same_pixels(kept, f.whole_frame()));
        }
    }
}

// Whatever the window turns out to do with a presented frame, what is
// shown is the frame drawn whole, before the renderer knows and after.
TEST(KeptFrame, FramesMatchOnesDrawnWholeWhileAndAfterTheWindowIsLookedAt) {
    LQ_NEED_GPU(window);
    KeptFrames f(*window);
    f.kept->set_window_keeps(SdlRenderer::WindowKeeps::Unknown);
    f.kept->draw_first_frame_into_window();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        f.move("A", {-3.4f + 0.2f * i, 0.9f, 0});
        Image kept = f.kept_frame();
        // Looking needs no frame target: one of the window's size would
        // stay in memory after the window was found to keep its frames.
        if (f.kept->window_keeps() != SdlRenderer::WindowKeeps::No) {
            EXPECT_TRUE(f.kept->frame_in_window());
        }
        window->present();
        f.kept->presented();
        EXPECT_TRUE(same_pixels(kept, f.whole_frame()));
        window->present();
        f.kept->presented();
    }
    EXPECT_NE(f.kept->window_keeps(), SdlRenderer::WindowKeeps::Unknown)
        << "settled after frames that differ";
}

// The studio zooms in on a nail first drawn small: the frame drawn large
// after small must show every texel of the pictures and clip by every texel
// of the mask, as one drawn large from the start does.
TEST(KeptFrame, APictureFirstDrawnSmallShowsAllItsDetailWhenDrawnLarge) {
    LQ_NEED_GPU(window);
    Texture quads = testing::quadrants_texture(128), oval = testing::oval_texture(80, 128);
    testing::reread_from_its_file(quads);
    testing::reread_from_its_file(oval);
    Sprite card = testing::sprite_of(quads, 128), nail = testing::sprite_of(oval, 128);
    auto large_after = [&](float first_scale) {
        FrameFixture f;
        f.engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
        Object& o = f.sprite("Card", card, {-1.5f, 0}, 10, {first_scale, first_scale, 1});
        Object& mask = f.scene->create("Mask");
        mask.transform().set_local_position({1.5f, 0, 0});
        mask.transform().set_local_scale({first_scale, first_scale, 1});
        mask.add<SpriteMask>().sprite = &nail;
        auto* layer = f.sprite("Layer", card, {0, 0}, 30, {1, 1, 1}, &mask).get<SpriteRenderer>();
        layer->mask_interaction = MaskInteraction::VisibleInsideMask;
        layer->mask = Ref<Object>(&mask);
        SdlRenderer renderer(window->renderer(), f.engine.log);
        renderer.render(f.engine);
        o.transform().set_local_scale({4, 4, 1});
        mask.transform().set_local_scale({4, 4, 1});
        renderer.render(f.engine);
        Image image;
        EXPECT_TRUE(renderer.read_frame(image));
        return image;
    };
    EXPECT_TRUE(same_pixels(large_after(0.3f), large_after(4)));
}

// A logo waits fully transparent to fade in: until then its picture is not
// even read, and once it shows, the kept frame is the frame drawn whole.
TEST(KeptFrame, APictureTintedFullyTransparentIsNotReadUntilItFadesIn) {
    LQ_NEED_GPU(window);
    KeptFrames f(*window);
    Texture logo = testing::stripes_texture();
    int reads = 0;
    testing::reread_from_its_file(logo, &reads);
    logo.pixels.clear();
    Sprite s = testing::sprite_of(logo, 8);
    SpriteRenderer& r = *f.sprite("Logo", s, {-2.6f, 0.8f}).get<SpriteRenderer>();
    r.tint.a = 0;
    r.sorting_order = 5;
    Image hidden = f.kept_frame();
    EXPECT_EQ(reads, 0);
    f.engine.find("Logo")->set_active(false);
    EXPECT_TRUE(same_pixels(hidden, f.whole_frame()));
    f.engine.find("Logo")->set_active(true);
    f.kept_frame();
    r.tint.a = 0.6f;
    Image shown = f.kept_frame();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(same_pixels(shown, f.whole_frame()));
}

// A soft glow drawn larger than its pixels pulses: its whole picture is all
// the detail there is, so the file is read once however it grows, and each
// frame is the one drawn whole.
TEST(KeptFrame, APictureDrawnLargerThanItsPixelsIsReadOnceAsItGrows) {
    LQ_NEED_GPU(window);
    KeptFrames f(*window);
    Texture glow = testing::stripes_texture();
    int reads = 0;
    testing::reread_from_its_file(glow, &reads);
    glow.pixels.clear();
    Sprite s = testing::sprite_of(glow, 8);
    Object& o = f.sprite("Glow", s, {0.5f, 0.3f});
    o.get<SpriteRenderer>()->sorting_order = 5;
    for (float scale : {1.0f, 1.1f, 1.25f, 1.4f, 1.6f}) {
        o.transform().set_local_scale({scale, scale, 1});
        Image kept = f.kept_frame();
        EXPECT_TRUE(same_pixels(kept, f.whole_frame())) << "at scale " << scale;
    }
    EXPECT_EQ(reads, 1);
}

// The studio zooms out and in again: the pictures and mask held large while
// zoomed go back down once the frames have drawn them small for a while, and
// grow again with the next zoom. At each end the frame is the one a renderer
// drawing it so from the start shows: nothing of the larger copies is left
// in it, and the scratch page, grown frame-sized by the zoom and holding the
// small layers after it, still clips them by the mask.
TEST(KeptFrame, PicturesHeldLargeGoBackDownAndGrowAgainAsIfNew) {
    LQ_NEED_GPU(window);
    Texture quads = testing::quadrants_texture(128), oval = testing::oval_texture(80, 128);
    testing::reread_from_its_file(quads);
    testing::reread_from_its_file(oval);
    Sprite card = testing::sprite_of(quads, 128), nail = testing::sprite_of(oval, 128);
    struct Zoomed : FrameFixture {
        Object* card = nullptr;
        Object* mask = nullptr;
        std::unique_ptr<SdlRenderer> renderer;
        Zoomed(SdlHeadlessWindow& window, const Sprite& picture, const Sprite& outline) {
            engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
            card = &sprite("Card", picture, {-1.5f, 0}, 10);
            mask = &scene->create("Mask");
            mask->transform().set_local_position({1.5f, 0, 0});
            mask->add<SpriteMask>().sprite = &outline;
            auto* layer =
                sprite("Layer", picture, {0, 0}, 30, {1, 1, 1}, mask).get<SpriteRenderer>();
            layer->mask_interaction = MaskInteraction::VisibleInsideMask;
            layer->mask = Ref<Object>(mask);
            renderer = std::make_unique<SdlRenderer>(window.renderer(), engine.log);
        }
        Image frames_at(float scale, int frames) {
            card->transform().set_local_scale({scale, scale, 1});
            mask->transform().set_local_scale({scale, scale, 1});
            for (int i = 0; i < frames; ++i) renderer->render(engine);
            Image image;
            EXPECT_TRUE(renderer->read_frame(image));
            return image;
        }
    };
    constexpr float kSmall = 0.3f, kLarge = 4;
    constexpr int kSettled = SdlTextures::kSettleFrames + 4;
    auto fresh = [&](float scale) { return Zoomed(*window, card, nail).frames_at(scale, 1); };
    Zoomed zoom(*window, card, nail);
    zoom.frames_at(kSmall, 1);
    zoom.frames_at(kLarge, kSettled);
    EXPECT_TRUE(same_pixels(zoom.frames_at(kSmall, kSettled), fresh(kSmall))) << "zoomed out";
    EXPECT_TRUE(same_pixels(zoom.frames_at(kLarge, 1), fresh(kLarge))) << "zoomed in again";
    EXPECT_TRUE(same_pixels(zoom.frames_at(kSmall, kSettled), fresh(kSmall))) << "and out again";
}

// The studio zooms onto one nail: the nail beside it, under a HoldDetail,
// and its mask are drawn from what they were read at while they grow, even
// though the hint draws the same picture small beside them; the open one,
// and the one beside once it is no longer held, are read again larger.
TEST(RenderFrame, ANailThatHoldsDetailIsNotReadAgainAsTheZoomGrowsIt) {
    LQ_NEED_GPU(window);
    Texture quads = testing::quadrants_texture(128), oval = testing::oval_texture(80, 128);
    int picture_reads = 0, mask_reads = 0;
    testing::reread_from_its_file(quads, &picture_reads);
    testing::reread_from_its_file(oval, &mask_reads);
    quads.pixels.clear();
    oval.pixels.clear();
    Sprite card = testing::sprite_of(quads, 128), outline = testing::sprite_of(oval, 128);
    FrameFixture f;
    f.engine.camera.set_screen(Gpu::kWidth, Gpu::kHeight);
    f.sprite("Hint", card, {-3, 1, 0}, 0, {0.2f, 0.2f, 1});
    Object& beside = f.scene->create("Nail beside");
    beside.transform().set_local_position({1, 0, 0});
    beside.transform().set_local_scale({0.3f, 0.3f, 1});
    beside.add<SpriteMask>().sprite = &outline;
    auto* layer = f.sprite("Polish", card, {0, 0}, 0, {1, 1, 1}, &beside).get<SpriteRenderer>();
    layer->mask_interaction = MaskInteraction::VisibleInsideMask;
    layer->mask = Ref<Object>(&beside);
    SdlRenderer renderer(window->renderer(), f.engine.log);
    renderer.render(f.engine);
    ASSERT_EQ(picture_reads, 1);
    ASSERT_EQ(mask_reads, 1);
    auto& hold = beside.add<HoldDetail>();
    for (float scale : {0.33f, 0.4f, 0.6f, 1.0f, 2.0f}) {
        beside.transform().set_local_scale({scale, scale, 1});
        renderer.render(f.engine);
    }
    EXPECT_EQ(picture_reads, 1) << "held: drawn from its copy";
    EXPECT_EQ(mask_reads, 1);
    hold.set_enabled(false);
    beside.transform().set_local_scale({2.1f, 2.1f, 1});
    renderer.render(f.engine);
    EXPECT_EQ(picture_reads, 2) << "no longer held: read again for the detail drawn";
    EXPECT_EQ(mask_reads, 2);
}

TEST(KeptFrame, AnUnchangedFrameDrawsNothingAndReadsBackTheSame) {
    LQ_NEED_GPU(window);
    KeptFrames f(*window);
    Image first = f.kept_frame();
    f.frames(3);
    Image again = f.kept_frame();
    EXPECT_FALSE(f.kept->has_new_frame()) << "nothing to present";
    EXPECT_EQ(f.kept->last_frame_drawn(), 0u);
    EXPECT_TRUE(same_pixels(first, again));
    f.kept->redraw_all();
    f.kept_frame();
    EXPECT_TRUE(f.kept->has_new_frame());
    EXPECT_EQ(f.kept->last_frame_drawn(), f.kept->last_frame_items());
}

// Start-up draws the first frame straight into the window and makes the
// frame target with the next one: both must be the frame drawn whole.
TEST(KeptFrame, AFirstFrameInTheWindowAndTheNextInTheTargetMatchFramesDrawnWhole) {
    LQ_NEED_GPU(window);
    Image whole_first = KeptFrames(*window).kept_frame();
    KeptFrames f(*window);
    f.kept->draw_first_frame_into_window();
    Image first = f.kept_frame();
    EXPECT_TRUE(f.kept->frame_in_window());
    EXPECT_TRUE(same_pixels(first, whole_first));
    f.move("A", {-3.4f, 0.9f, 0});
    Image second = f.kept_frame();
    EXPECT_FALSE(f.kept->frame_in_window());
    EXPECT_EQ(f.kept->last_frame_drawn(), f.kept->last_frame_items())
        << "the new frame target holds nothing yet: all of it is drawn";
    EXPECT_TRUE(same_pixels(second, f.whole_frame()));
}

TEST(KeptFrame, ANewViewOrBackgroundDrawsEverything) {
    LQ_NEED_GPU(window);
    const std::function<void(KeptFrames&)> changes[] = {
        [](KeptFrames& f) { f.engine.camera.set_screen(256, Gpu::kHeight); },
        [](KeptFrames& f) {
            f.background = {0.2f, 0.3f, 0.4f, 1};
            f.kept->set_background(f.background);
        },
    };
    for (const auto& change : changes) {
        KeptFrames f(*window);
        f.kept_frame();
        change(f);
        Image kept = f.kept_frame();
        EXPECT_EQ(f.kept->last_frame_drawn(), f.kept->last_frame_items());
        EXPECT_TRUE(same_pixels(kept, f.whole_frame()));
    }
}

// A card whose middle is opaque is drawn there alone, without what lies
// under it: the frame is the one drawn when every layer is blended (the
// same card a shade short of opaque), upright or turned, whole or kept.
TEST(RenderFrame, ACardsOpaqueMiddleDrawsAsIfEverythingUnderItWereBlended) {
    LQ_NEED_GPU(window);
    auto card_texture = [](float middle) {
        return testing::make_texture("card", 48, 64, [middle](int x, int y) {
            bool rim = x < 5 || y < 5 || x >= 43 || y >= 59;
            Color c{0.3f + x / 96.0f, 0.8f - y / 128.0f, 0.5f, rim ? 0.4f : middle};
            return c;
        });
    };
    auto frame = [&](float middle, float turn, bool kept) {
        Texture quads = testing::quadrants_texture(), card = card_texture(middle),
                label = testing::oval_texture(24, 12);
        Sprite backdrop = testing::sprite_of(quads, 4), front = testing::sprite_of(card, 20),
               over = testing::sprite_of(label, 20);
        KeptFrames f(*window);
        f.kept->set_window_keeps(SdlRenderer::WindowKeeps::No);
        Object& c = f.sprite("Card", front, {-1, 0.2f}, turn, {1.13f, 1.13f, 1});
        c.get<SpriteRenderer>()->sorting_order = 5;
        f.sprite("Label", over, {0, -0.5f}, 0, {1, 1, 1}, &c).get<SpriteRenderer>()->sorting_order =
            6;
        f.kept_frame();
        if (kept) c.transform().set_local_scale({1.1f, 1.1f, 1});
        return f.kept_frame();
    };
    for (float turn : {0.0f, 4.0f})
        for (bool kept : {false, true}) {
            SCOPED_TRACE(turn);
            SCOPED_TRACE(kept ? "kept, the card grown" : "drawn whole");
            EXPECT_TRUE(same_pixels(frame(1, turn, kept), frame(254.0f / 255, turn, kept)));
        }
}

}  // namespace
}  // namespace lq
