// What Free_Mode_Script and the studio parts rely on in the shipped free
// mode scene: names, child orders, table sizes and the panel buttons'
// pictures matching the tables they are looked up in.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/fx/particle_system.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_mask.h"
#include "game/services/AlbumCaptureScreen.h"
#include "game/shell/GetName.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/GameViewController.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "game/studio/RenderTexturePainter.h"
#include "tests/game/studio/free_screen.h"

namespace {
using studio_test::FreeScreen;
using studio_test::kNailNames;

// The counts of nails and of layers are ASSERTs because all that follows picks children by index.
// A wrong count ends the whole test there, for the nails after it too, while a missing component
// is only an EXPECT and lets the remaining checks run.
TEST(FreeScene, TheHandHasExactlyFiveNailsWithTheirEightLayers) {
    FreeScreen s;
    lq::Object& hand = s.named("Main_Hand");
    ASSERT_EQ(hand.child_count(), 5u);
    for (int i = 0; i < rig::kNails; ++i) {
        lq::Object& n = s.nail(i);
        // Names the nail in each failure message of this pass, since the checks below read the
        // same for all five.
        SCOPED_TRACE(kNailNames[i]);
        EXPECT_EQ(n.name(), kNailNames[i]);
        EXPECT_NE(n.get<lq::SpriteRenderer>(), nullptr);
        EXPECT_NE(n.get<lq::Button>(), nullptr);
        EXPECT_NE(n.get<lq::BoxCollider>(), nullptr);
        EXPECT_NE(n.get<GetName>(), nullptr);
        ASSERT_EQ(n.child_count(), 8u);
        EXPECT_NE(s.layer(i, rig::kShape).child(rig::kShapeMask)->get<lq::SpriteMask>(), nullptr);
        EXPECT_NE(s.layer(i, rig::kOverlay).get<lq::SpriteRenderer>(), nullptr);
        lq::Object& holder = s.layer(i, rig::kPolishHolder);
        auto* controller = holder.get<GameViewController>();
        ASSERT_NE(controller, nullptr);
        // Read before any nail is opened: the painting controller has to be off in the scene as it
        // loads.
        EXPECT_FALSE(controller->enabled());
        // Compares with this holder's own child, so a controller wired to another finger's surface
        // fails although its reference is not null.
        EXPECT_EQ(controller->painterCanvas.get(), holder.child(rig::kPolishSurface));
        auto* surface = holder.child(rig::kPolishSurface)->get<RenderTexturePainter>();
        ASSERT_NE(surface, nullptr);
        EXPECT_TRUE(surface->isAutoInit);
        EXPECT_EQ(surface->paintType, PaintType::DrawLine);
        // The canvas covers the mask picture texel for texel.
        ASSERT_NE(surface->m_maskTex, nullptr);
        EXPECT_EQ(surface->m_canvasWidth, surface->m_maskTex->width);
        EXPECT_EQ(surface->m_canvasHeight, surface->m_maskTex->height);
        for (int layer : {rig::kPattern, rig::kSticker, rig::kStickerGuide, rig::kMarker})
            EXPECT_NE(s.layer(i, layer).get<lq::SpriteRenderer>(), nullptr) << layer;
        EXPECT_NE(s.layer(i, rig::kSticker).get<lq::BoxCollider>(), nullptr);
        EXPECT_NE(s.layer(i, rig::kHighlight).get<lq::ParticleSystem>(), nullptr);
    }
}

// The zoom poses keep every nail's whole polish quad on screen, so the
// player sees and can reach all of the nail being painted.
TEST(FreeScene, EveryZoomedPolishQuadStaysInsideTheView) {
    // A new screen for each nail, so every zoom starts from the whole hand and no earlier nail is
    // left open.
    for (int i = 0; i < rig::kNails; ++i) {
        FreeScreen s;
        s.open_nail(i);
        lq::Object& surface = *s.layer(i, rig::kPolishHolder).child(rig::kPolishSurface);
        auto* painter = surface.get<RenderTexturePainter>();
        // Half the quad's size in its local units, at 100 texels to a unit: a canvas 200 texels
        // wide gives hw = 200 * 0.005 = 1, so it reaches from -1 to 1.
        const float hw = painter->m_canvasWidth * 0.005f, hh = painter->m_canvasHeight * 0.005f;
        // The corners go through the full world matrix, so the pose's turn and scale count. Four
        // are enough: the view is a convex rectangle, and a quad whose corners are inside it lies
        // inside it whole.
        for (lq::Vec2 corner : {lq::Vec2{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
            lq::Vec2 w = surface.transform().world_matrix().apply(corner);
            EXPECT_LT(std::abs(w.x), lq::Camera::kWidth / 2) << kNailNames[i];
            EXPECT_LT(std::abs(w.y), lq::Camera::kHeight / 2) << kNailNames[i];
        }
    }
}

// Tables with one entry per nail must have exactly five; those holding a choice of pictures need
// only a minimum, so adding a pattern, a sticker or a background does not break this test.
TEST(FreeScene, TheTablesHoldWhatTheRigIndexes) {
    FreeScreen s;
    const Free_Mode_Script& rig = s.script();
    ASSERT_EQ(rig.hands.size(), 3u);
    for (const auto* pieces :
         {&rig.thumb_hand_color, &rig.finger1_hand_color, &rig.finger2_hand_color,
          &rig.finger3_hand_color, &rig.finger4_hand_color})
        EXPECT_EQ(pieces->size(), 3u);
    EXPECT_GE(rig.bgz.size(), 4u);
    EXPECT_GE(rig.nails_pattern.size(), 10u);
    EXPECT_GE(rig.stickers.size(), 10u);
    for (const auto* five :
         {&rig.nail_pos, &rig.sticker_pos, &rig.sticker_rect_low, &rig.sticker_rect_high})
        EXPECT_EQ(five->size(), 5u);
    EXPECT_EQ(rig.nail_rot.size(), 5u);
    ASSERT_EQ(rig.nail_stars.size(), 5u);
    // Each star is tied to its nail by position in the table, so the name is checked too: five
    // stars in the wrong order would pass the size check alone. None may be lit at the start.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(rig.nail_stars[i]) << i;
        EXPECT_EQ(rig.nail_stars[i]->name(), "Nail_Star" + std::to_string(i));
        EXPECT_FALSE(rig.nail_stars[i]->get<lq::UiImage>()->enabled());
        EXPECT_LE(rig.sticker_rect_low[i].x, rig.sticker_pos[i].x);
        EXPECT_GE(rig.sticker_rect_high[i].y, rig.sticker_pos[i].y);
    }
    // rfind with position 0 is a "starts with" test: a name such as "hand-1-x" passes, while
    // "hand-1" or "hand-10-x" fails.
    for (const char* piece : {"M_T", "M_F1", "M_F2", "M_F3", "M_F4"})
        EXPECT_EQ(s.sprite(piece).sprite_name().rfind("hand-1-", 0), 0u) << piece;
    EXPECT_EQ(s.sprite("Main_Hand").sprite_name(), "hand-1");
    EXPECT_EQ(s.named("Brush").child_count(), 3u);
    EXPECT_EQ(s.named("Plate").child(0)->child_count(), 3u);
}

// One index ties three things together: button j of the polish panel, entry j of the palette and
// button j of the pattern colours must all show the same colour, so reordering one of them alone
// fails here.
TEST(FreeScene, EveryPanelButtonMatchesItsTableAndThePalette) {
    FreeScreen s;
    const Free_Mode_Script& rig = s.script();
    const Color_Manager* palette = s.engine.find_only<Color_Manager>("test");
    ASSERT_NE(palette, nullptr);
    lq::Object& polish = s.named("Polish_Panel");
    std::size_t polish_buttons = 0;
    for (std::size_t j = 0; j < polish.child_count(); ++j) {
        lq::Object* b = polish.child(j);
        // Skipped, but j still counts it: the done button has to come after the colours, or each
        // colour behind it would be compared with the palette entry one too far on.
        if (b->name() == "Polish_Done") continue;
        ++polish_buttons;
        ASSERT_LT(j, palette->nail_color.size());
        EXPECT_EQ(b->child(1)->get<lq::UiImage>()->tint, palette->nail_color[j]) << b->name();
        lq::Object* colour = s.named("Pattern_Color_Panel").child(0)->child(j);
        ASSERT_NE(colour, nullptr) << j;
        EXPECT_EQ(colour->child(1)->get<lq::UiImage>()->tint, palette->nail_color[j]);
    }
    // Without this count, a panel that had lost its buttons would pass, as the loop would have
    // nothing to compare.
    EXPECT_EQ(polish_buttons, 12u);

    // Pictures are matched by sprite name and as sets, so unlike the colours their order in the
    // panel is free; a button fails only when its picture is not in the table at all.
    std::set<std::string> patterns, stickers;
    for (const lq::Sprite* p : rig.nails_pattern) patterns.insert(p->name);
    for (const lq::Sprite* p : rig.stickers) stickers.insert(p->name);
    lq::Object& pattern_panel = s.named("Pattern_Panel");
    for (std::size_t j = 0; j < pattern_panel.child_count(); ++j) {
        lq::Object* b = pattern_panel.child(j);
        if (b->name() == "Pattern_Done") continue;
        EXPECT_TRUE(patterns.count(b->child(0)->get<lq::UiImage>()->sprite_name())) << b->name();
    }
    lq::Object& sticker_panel = s.named("Sticker_Panel");
    for (std::size_t j = 0; j < sticker_panel.child_count(); ++j) {
        lq::Object* slot = sticker_panel.child(j);
        if (slot->name() == "All_Done") continue;
        EXPECT_TRUE(stickers.count(slot->child(0)->get<lq::UiImage>()->sprite_name()))
            << slot->name();
    }
}

// Exactly one of each: a missing object gives 0 and a duplicate gives 2, and both fail.
TEST(FreeScene, TheNamedPartsOfTheFlowAreThere) {
    FreeScreen s;
    for (const char* name : {"Bg",
                             "Plate",
                             "Brush",
                             "Big_Star",
                             "PatternScaleCheck",
                             "Hand_Button",
                             "Nails_Button",
                             "Bg_Button",
                             "Home",
                             "Next",
                             "Hand_Back_Button",
                             "Pattern_Forward",
                             "Paint_Backward",
                             "Sticker_Forward",
                             "Pattern_Backward",
                             "Back",
                             "More",
                             "Rate",
                             "Camera_btn",
                             "Replay",
                             "Cross",
                             "Tick",
                             "Polish_Done",
                             "Pattern_Done",
                             "All_Done",
                             "Button_Sound1",
                             "Button_Sound2",
                             "Button_Sound3",
                             "Entry_Sound",
                             "Camera_Sound",
                             "Pattern_Slider"})
        EXPECT_EQ(s.engine.find_all(name).size(), 1u) << name;
    auto* sizing = s.named("PatternScaleCheck").get<Pattern_Scaler_Script>();
    ASSERT_NE(sizing, nullptr);
    EXPECT_EQ(sizing->bar_scale.get(), &s.named("Pattern_Slider"));
    auto* camera = s.named("Free_Mode").get<AlbumCaptureScreen>();
    ASSERT_NE(camera, nullptr);
    // Order counts as well as content in this comparison. An empty reference is listed as
    // "(none)", so it shows up in the failure message instead of being dereferenced.
    std::vector<std::string> hidden;
    for (const auto& b : camera->buttons) hidden.push_back(b ? b->name() : "(none)");
    EXPECT_EQ(hidden, (std::vector<std::string>{"Back", "More", "Rate", "Camera_btn", "Replay",
                                                "Album_btn", "Home"}));
}

}  // namespace

namespace {

// WCAG's relative luminance and contrast ratio of two opaque colours.
float luminance(lq::Color c) {
    // Turns a gamma-encoded channel from 0 to 1 into linear light: 0.5 becomes (0.555 /
    // 1.055)^2.4, about 0.21. Alpha is left out, hence opaque colours only.
    auto channel = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
// The order of the arguments does not matter, as the lighter goes on top. Equal colours give 1,
// and white on black gives 1.05 / 0.05 = 21.
float contrast(lq::Color a, lq::Color b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Every pattern stands out from its button, in white at the start and in
// each colour of the palette, and the done button keeps its own look.
TEST(FreeScene, EveryPatternButtonContrastsWithItsPatternInEveryColour) {
    FreeScreen s;
    // The colour buttons are tapped further down, so the pattern page has to be open and its slide
    // finished first.
    s.open_nail(0);
    s.tap("Pattern_Forward");
    s.seconds(0.8);
    lq::Object& panel = s.named("Pattern_Panel");
    lq::Object& colours = *s.named("Pattern_Color_Panel").child(0);
    // Reads the tints afresh on each call, so it judges the panel as it stands after the latest
    // tap.
    auto check = [&](const std::string& when) {
        for (std::size_t j = 0; j < panel.child_count(); ++j) {
            lq::Object* button = panel.child(j);
            const lq::Color back = button->get<lq::UiImage>()->tint;
            // The done button is told apart by having no picture child, not by its name; its tint
            // must stay white, which leaves its own picture's colours unchanged.
            if (!button->child(0)) {
                EXPECT_EQ(back, (lq::Color{1, 1, 1, 1})) << when << ": " << button->name();
                continue;
            }
            const lq::Color pattern = button->child(0)->get<lq::UiImage>()->tint;
            // For a white pattern (luminance 1) the button's luminance may be at most 1.05 / 2.5 -
            // 0.05 = 0.37. Mid grey, at about 0.21, gives roughly 4 and passes.
            EXPECT_GE(contrast(back, pattern), 2.5f) << when << ": " << button->name();
        }
    };
    check("white patterns");
    for (std::size_t j = 0; j < colours.child_count(); ++j) {
        s.tap(*colours.child(j));
        // Proves that the tap took effect. Had it missed, the check would judge the previous
        // colour again and pass without having tested this one.
        ASSERT_EQ(panel.child(0)->child(0)->get<lq::UiImage>()->tint,
                  colours.child(j)->child(1)->get<lq::UiImage>()->tint)
            << "the pattern colour " << j << " was chosen";
        check("pattern colour " + std::to_string(j));
    }
}

}  // namespace
