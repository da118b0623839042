// The rig's operations as the free-mode screen runs them: the tables and
// child orders of the shipped scene, driven by taps.
#include "game/studio/NailRig.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/fx/particle_system.h"
#include "engine/input/box_collider.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sprite_mask.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/Drag1.h"
#include "game/studio/RenderTexturePainter.h"
#include "game/studio/StickerBox.h"
#include "tests/game/studio/free_screen.h"

namespace {
using studio_test::FreeScreen;
using studio_test::kNailNames;

// The ninth press is the wrap: press 8 gives shape 8 % 8 = 0, the first one again.
TEST(RigShapes, NinePressesCycleTheEightShapesOnAllFiveNails) {
    FreeScreen s;
    Free_Mode_Script& rig = s.script();
    for (int press = 0; press < 9; ++press) {
        const int shape = press % rig::kShapes;
        s.tap("Nails_Button");
        for (int i = 0; i < rig::kNails; ++i) {
            // One press has to move several things together on each nail: the shape sprite, the
            // sprite mask under it, the overlay, the mask texture of the polish canvas and the
            // highlight particles. If one is left behind, the nail shows parts of two shapes.
            lq::Object& shape_layer = s.layer(i, rig::kShape);
            const lq::Sprite* expected = rig.shape_sprites(i)[static_cast<std::size_t>(shape)];
            EXPECT_EQ(s.sprite(shape_layer).sprite, expected) << "press " << press << " nail " << i;
            EXPECT_EQ(shape_layer.child(rig::kShapeMask)->get<lq::SpriteMask>()->sprite, expected);
            EXPECT_EQ(s.sprite(s.layer(i, rig::kOverlay)).sprite,
                      rig.shape_overlays(i)[static_cast<std::size_t>(shape)]);
            // The polish is clipped by this texture and not by the sprite mask, so it needs its
            // own entry from the texture table at the same index.
            EXPECT_EQ(s.layer(i, rig::kPolishHolder)
                          .child(rig::kPolishSurface)
                          ->get<RenderTexturePainter>()
                          ->m_maskTex,
                      rig.shape_textures(i)[static_cast<std::size_t>(shape)]);
            EXPECT_TRUE(s.layer(i, rig::kHighlight).get<lq::ParticleSystem>()->is_playing());
        }
        // The counter holds the shape the next press will show: after the press that shows 7 it is
        // already back at 0.
        EXPECT_EQ(rig.nail, (shape + 1) % rig::kShapes);
    }
}

// One index picks from all three tables, so their orders must agree. For nail 0 and index 0 the
// names are nail-square-thumb, gloss-square-thumb and mask-square-thumb.
TEST(RigShapes, TheTablesOfEveryFingerHoldTheEightShapesInOrder) {
    FreeScreen s;
    const char* shapes[] = {"square", "squoval",  "round",  "oval",
                            "almond", "stiletto", "coffin", "lipstick"};
    const char* fingers[] = {"thumb", "finger1", "finger2", "finger3", "finger4"};
    for (int i = 0; i < rig::kNails; ++i) {
        // Fatal checks, because the loop below indexes the tables up to 7.
        ASSERT_EQ(s.script().shape_sprites(i).size(), 8u);
        ASSERT_EQ(s.script().shape_textures(i).size(), 8u);
        ASSERT_EQ(s.script().shape_overlays(i).size(), 8u);
        for (std::size_t k = 0; k < 8; ++k) {
            std::string suffix = std::string(shapes[k]) + "-" + fingers[i];
            EXPECT_EQ(s.script().shape_sprites(i)[k]->name, "nail-" + suffix);
            EXPECT_EQ(s.script().shape_overlays(i)[k]->name, "gloss-" + suffix);
            EXPECT_EQ(s.script().shape_textures(i)[k]->name, "mask-" + suffix);
        }
    }
}

// The next hand follows from the name of the sprite on show and not from a count of taps, so each
// case can start at any hand on a fresh screen. The finger sprites must change with it, since
// their names carry the hand's name as a prefix.
TEST(RigHands, CycleByTheNameOfTheHandShowing) {
    struct Case {
        const char* showing;
        const char* after;
    };
    const Case cases[] = {{"hand-1", "hand-2"}, {"hand-2", "hand-3"}, {"hand-3", "hand-1"}};
    for (const Case& c : cases) {
        FreeScreen s;
        Free_Mode_Script& rig = s.script();
        for (const lq::Sprite* hand : rig.hands)
            if (hand->name == c.showing) s.sprite("Main_Hand").sprite = hand;
        s.tap("Hand_Button");
        EXPECT_EQ(s.sprite("Main_Hand").sprite_name(), c.after) << c.showing;
        const std::string skin = std::string(c.after);
        EXPECT_EQ(s.sprite("M_T").sprite_name(), skin + "-thumb");
        EXPECT_EQ(s.sprite("M_F1").sprite_name(), skin + "-finger1");
        EXPECT_EQ(s.sprite("M_F4").sprite_name(), skin + "-finger4");
    }
}

TEST(RigHands, AnUnknownHandPictureChangesNothing) {
    FreeScreen s;
    // A background picture: a valid sprite whose name is not one of the hands.
    const lq::Sprite* odd = s.script().bgz.front();
    s.sprite("Main_Hand").sprite = odd;
    // Noted before the tap, so the check at the end proves the fingers kept the skin they had.
    const std::string thumb = s.sprite("M_T").sprite_name();
    s.tap("Hand_Button");
    EXPECT_EQ(s.sprite("Main_Hand").sprite, odd);
    EXPECT_EQ(s.sprite("M_T").sprite_name(), thumb);
}

TEST(RigBackgrounds, ShowInTableOrderAndWrapAround) {
    FreeScreen s;
    // A reference to the rig's own table, so cutting it to three entries brings the wrap within
    // five taps.
    auto& bgz = s.script().bgz;
    bgz.resize(3);
    const std::size_t expected[] = {0, 1, 2, 0, 1};
    for (std::size_t k : expected) {
        s.tap("Bg_Button");
        EXPECT_EQ(s.sprite("Bg").sprite, bgz[k]);
    }
    // One past the index just shown: the fifth tap showed 1, and the next would show 2.
    EXPECT_EQ(s.script().bg_no, 2);
}

TEST(RigZoom, OntoNailThreeAndBackToTheRestPose) {
    FreeScreen s;
    Free_Mode_Script& rig = s.script();
    lq::Transform& hand = s.named("Main_Hand").transform();
    s.tap(kNailNames[3]);
    EXPECT_EQ(rig.child_no2, 3);
    s.seconds(0.25);  // halfway, linear
    // Halfway between 0.55 and 2.8 is 1.675. The scale grows by 2.25 in half a second, so the
    // tolerance of 0.06 allows for about 0.013 seconds of timing error.
    EXPECT_NEAR(hand.local_scale().x, (0.55f + 2.8f) / 2, 0.06f);
    // Brings the total to 0.55 seconds, just past the end of the move, so the final pose can be
    // held to tight limits.
    s.seconds(0.3);
    EXPECT_NEAR(hand.local_position().x, rig.nail_pos[3].x, 1e-4);
    EXPECT_NEAR(hand.local_position().y, rig.nail_pos[3].y, 1e-4);
    // The zoomed scale is uneven, 2.8 across and 2.5 up, while the rest pose below uses 0.55 for
    // both.
    EXPECT_NEAR(hand.local_scale().x, 2.8f, 1e-4);
    EXPECT_NEAR(hand.local_scale().y, 2.5f, 1e-4);
    EXPECT_NEAR(hand.rotation().z, rig.nail_rot[3].z, 1e-3);
    s.seconds(0.7);
    s.back_to_hand();
    EXPECT_NEAR(hand.local_position().x, 0.09f, 1e-4);
    EXPECT_NEAR(hand.local_position().y, -0.72f, 1e-4);
    EXPECT_NEAR(hand.local_scale().x, 0.55f, 1e-4);
    EXPECT_NEAR(hand.local_scale().y, 0.55f, 1e-4);
    EXPECT_NEAR(hand.rotation().z, 0, 1e-3);
}

TEST(RigIsolation, OnlyTheEditedNailStaysAndNothingCanBeTapped) {
    FreeScreen s;
    s.open_nail(2);
    for (int i = 0; i < rig::kNails; ++i)
        EXPECT_EQ(s.nail(i).active_self(), i == 2) << kNailNames[i];
    lq::Object& edited = s.nail(2);
    // The nail being edited stays visible but loses its button and collider, so a finger painting
    // on it is not taken for a tap that opens it. The other four need no such step here, being
    // inactive.
    EXPECT_FALSE(edited.get<lq::Button>()->enabled());
    EXPECT_FALSE(edited.get<lq::BoxCollider>()->enabled());
    EXPECT_TRUE(s.sprite(*edited.child(rig::kMarker)).enabled());
    EXPECT_EQ(s.script().child_no, 2);
    // The selection is the polish surface deep inside the nail, not the nail object itself.
    EXPECT_EQ(s.script().selected_object.get(),
              s.layer(2, rig::kPolishHolder).child(rig::kPolishSurface));

    // Going back must undo the isolation for all five nails, the edited one included, and hide the
    // marker again.
    s.back_to_hand();
    for (int i = 0; i < rig::kNails; ++i) {
        lq::Object& n = s.nail(i);
        EXPECT_TRUE(n.active_self());
        EXPECT_TRUE(n.get<lq::Button>()->enabled());
        EXPECT_TRUE(n.get<lq::BoxCollider>()->enabled());
        EXPECT_FALSE(s.sprite(n).enabled());
        EXPECT_FALSE(s.sprite(*n.child(rig::kMarker)).enabled());
    }
}

// Opens nail i on its sticker page.
void to_stickers(FreeScreen& s, int i) {
    // The sticker page is reached by way of the pattern page. Time passes after each step so that
    // the next tap meets a page that has settled.
    s.open_nail(i);
    s.tap("Pattern_Forward");
    s.seconds(0.8);
    s.tap("Sticker_Forward");
    s.seconds(0.8);
}

lq::Object& sticker_button(FreeScreen& s, int j) {
    // Each entry of the panel is a holder, and its first child carries both the button and the
    // picture.
    return *s.named("Sticker_Panel").child(static_cast<std::size_t>(j))->child(0);
}

TEST(RigStickers, ASecondStickerReplacesTheFirstAtItsStartingPlace) {
    FreeScreen s;
    to_stickers(s, 1);
    Free_Mode_Script& rig = s.script();
    lq::Object& sticker = s.layer(1, rig::kSticker);
    s.tap(sticker_button(s, 0));
    EXPECT_TRUE(s.sprite(sticker).enabled());
    EXPECT_EQ(s.sprite_name(sticker), sticker_button(s, 0).get<lq::UiImage>()->sprite_name());
    ASSERT_NE(sticker.get<Drag1>(), nullptr);
    // Moves the sticker off its starting place, so that the second choice has something to reset.
    sticker.transform().set_local_position({0.1f, 0.1f, 0});

    s.tap(sticker_button(s, 3));
    const std::string second = sticker_button(s, 3).get<lq::UiImage>()->sprite_name();
    EXPECT_EQ(s.sprite_name(sticker), second);
    EXPECT_EQ(s.sprite_name(s.layer(1, rig::kStickerGuide)), second);
    EXPECT_FLOAT_EQ(sticker.transform().local_position().x, rig.sticker_pos[1].x);
    EXPECT_FLOAT_EQ(sticker.transform().local_position().y, rig.sticker_pos[1].y);
    // Counts live drag components by hand: a destroyed one can still be in the list, and get would
    // not reveal a second. Two live ones would both answer the same pointer.
    int drags = 0;
    for (auto& c : sticker.components())
        if (!c->destroyed() && dynamic_cast<Drag1*>(c.get())) ++drags;
    EXPECT_EQ(drags, 1);
}

TEST(RigStickers, DraggedPastTheBoxStopsAtItsEdgesAndCorner) {
    FreeScreen s;
    to_stickers(s, 2);
    Free_Mode_Script& rig = s.script();
    lq::Object& sticker = s.layer(2, rig::kSticker);
    s.tap(sticker_button(s, 1));
    const lq::Vec2 low = rig.sticker_rect_low[2], high = rig.sticker_rect_high[2];
    const lq::Transform& nail = s.nail(2).transform();
    // The box limits are local to the nail, while the pointer is given in world units.
    auto world = [&](float x, float y) { return nail.transform_point({x, y, 0}).xy(); };
    struct Case {
        const char* where;
        lq::Vec2 to;  // nail-local target of the drag
        float x, y;   // where the sticker stops
    };
    // The middle of the other axis lies within the box, so a case that overshoots one side shows
    // that the free axis is left alone.
    const float mid_x = (low.x + high.x) / 2, mid_y = (low.y + high.y) / 2;
    const Case cases[] = {
        {"past the top", {mid_x, high.y + 1}, mid_x, high.y},
        {"past the bottom", {mid_x, low.y - 1}, mid_x, low.y},
        {"past the left", {low.x - 1, mid_y}, low.x, mid_y},
        {"past the right", {high.x + 1, mid_y}, high.x, mid_y},
        {"past the upper-left corner", {low.x - 1, high.y + 1}, low.x, high.y},
    };
    for (const Case& c : cases) {
        // Each case starts from the same place, and the pointer position is read after this reset
        // so that the press lands on the sticker.
        sticker.transform().set_local_position({rig.sticker_pos[2].x, rig.sticker_pos[2].y, 0});
        s.pointer = sticker.transform().position().xy();
        s.pressed = true;
        s.frame();
        // The whole drag happens in a single frame and ends one unit outside the box, so the limit
        // has to hold for a jump as well as for small steps.
        s.pointer = world(c.to.x, c.to.y);
        s.frame();
        s.pressed = false;
        s.frame();
        EXPECT_NEAR(sticker.transform().local_position().x, c.x, 1e-3) << c.where;
        EXPECT_NEAR(sticker.transform().local_position().y, c.y, 1e-3) << c.where;
    }
}

TEST(RigStickers, TheClampChecksBottomTopRightLeftInThatOrder) {
    // An inverted box shows the order: the later checks win.
    lq::Vec3 p = clamp_to_sticker_box({5, 5, 2}, {1, 1}, {0, 0});
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 0);
    // A check that applies also drops z to 0, whereas the point inside the box below keeps its z
    // of 2.
    EXPECT_EQ(p.z, 0);
    lq::Vec3 inside = clamp_to_sticker_box({0.5f, 0.5f, 2}, {0, 0}, {1, 1});
    EXPECT_EQ(inside.z, 2);  // untouched when no check applies
}

TEST(RigPolish, AColourTintsTheBrushAndThePlate) {
    FreeScreen s;
    s.open_nail(0);
    const lq::Color first_red{0xe0 / 255.f, 0x24 / 255.f, 0x3c / 255.f, 1};
    EXPECT_EQ(s.sprite(*s.named("Brush").child(0)).tint, first_red)
        << "before a choice the brush shows what the finger paints";
    // Any entry other than the first will do, since the first is what the brush shows before a
    // choice.
    lq::Object& button = *s.named("Polish_Panel").child(4);
    s.tap(button);
    const lq::Color chosen = button.child(1)->get<lq::UiImage>()->tint;
    EXPECT_EQ(s.script().polish_select, chosen);
    lq::Object& brush = s.named("Brush");
    EXPECT_EQ(s.sprite(*brush.child(0)).tint, chosen);
    EXPECT_EQ(s.sprite(*brush.child(2)).tint, chosen);
    lq::Object& plate = *s.named("Plate").child(0);
    EXPECT_EQ(s.sprite(*plate.child(0)).tint, chosen);
    EXPECT_EQ(s.sprite(*plate.child(2)).tint, chosen);
    // Choosing a colour reaches the open nail's painter alone, here nail 0.
    for (int i = 0; i < rig::kNails; ++i) {
        auto* surface =
            s.layer(i, rig::kPolishHolder).child(rig::kPolishSurface)->get<RenderTexturePainter>();
        // The others keep the palette's first red, which they paint in unchosen.
        const lq::Color expected = i == 0 ? chosen : first_red;
        EXPECT_EQ(surface->current_pen_color(), expected) << i;
    }
}

}  // namespace

namespace {
using studio_test::FreeScreen;

// The edited nail's canvas row by row from the top, as match play reads it.
struct PaintedNail {
    // Declared before the screen, which is handed its address: members are built in this order and
    // destroyed in reverse, so the canvas backend outlives the screen that uses it.
    lq::CpuOffscreen cpu;
    FreeScreen s{nullptr, &cpu};
    int nail;
    explicit PaintedNail(int i) : nail(i) { s.open_nail(i); }
    RenderTexturePainter& surface() {
        return *s.layer(nail, rig::kPolishHolder)
                    .child(rig::kPolishSurface)
                    ->get<RenderTexturePainter>();
    }
    void choose(int j) { s.tap(*s.named("Polish_Panel").child(static_cast<std::size_t>(j))); }
    // A finger swipe across the zoomed nail at height y (world units).
    void swipe(float y) {
        // Ten frames in all: the press at -0.4, eight moves of 0.1 that end at 0.4, and the
        // release in place.
        s.pointer = {-0.4f, y};
        s.pressed = true;
        s.frame();
        for (int k = 1; k <= 8; ++k) {
            s.pointer = {-0.4f + 0.1f * k, y};
            s.frame();
        }
        s.pressed = false;
        s.frame();
    }
    // Takes a world point and returns the four bytes stored there. The point must lie on the
    // canvas, because its texel indexes the pixel buffer directly: row times width plus column,
    // times 4.
    std::array<int, 4> texel_under(float x, float y) {
        lq::Image image;
        EXPECT_TRUE(cpu.read(surface().renderTexture()->texture(), image));
        lq::Vec2 t = surface().to_canvas({x, y, 0}).texel;
        const std::uint8_t* p =
            image.rgba.data() +
            (static_cast<std::size_t>(t.y) * image.width + static_cast<std::size_t>(t.x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static std::array<int, 4> bytes(lq::Color c) {
        // Rounds to the nearest byte, so 0.8 becomes 204 and an exact comparison with the stored
        // texel is possible.
        auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        return {b(c.r), b(c.g), b(c.b), b(c.a)};
    }
};

TEST(RigPolish, PaintedByFingerInThePaletteColourExactlyAndEarlierPaintKeepsItsColour) {
    PaintedNail p(1);
    // Polish buttons and palette entries share their index: button 4 must paint palette entry 4.
    const auto& palette = p.s.engine.find_only<Color_Manager>("test")->nail_color;
    p.choose(4);
    p.swipe(0.9f);
    // The colour changes while the first swipe is already on the canvas. The second swipe runs at
    // another height, so both can be read back separately.
    p.choose(7);
    p.swipe(0.2f);
    EXPECT_EQ(p.texel_under(0, 0.9f), PaintedNail::bytes(palette[4]));
    EXPECT_EQ(p.texel_under(0, 0.2f), PaintedNail::bytes(palette[7]));
    EXPECT_EQ(p.texel_under(0, -0.6f)[3], 0);  // not painted there
    EXPECT_TRUE(p.s.script().paint_helper);
}

}  // namespace
