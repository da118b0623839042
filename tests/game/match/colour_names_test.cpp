// Colour names: every palette colour has a name and a symbol of its own,
// and with the setting on each polish and pattern-colour button of the
// design screens shows its colour's symbol, inside the button, without
// taking its taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_image.h"
#include "game/match/HintColourNames.h"
#include "game/match/MatchHint.h"
#include "game/shell/ColourNamesSetting.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/ColourNameMarks.h"
#include "game/studio/ColourNames.h"
#include "tests/game/match/match_screen.h"

namespace {

using studio_test::DesignScreen;

// A scene file with the index it is opened under; Opened also reads the index to tell match play
// from the other screen.
struct Screen {
    const char* file;
    int index;
};
// The order matters: the hint tests take kScreens[1] and need it to be match play.
const Screen kScreens[] = {{"free.json", 8}, {"match.json", 7}};

// A design screen as a player reaches it, match play with a level handed over.
struct Opened {
    DesignScreen s;
    lq::CpuOffscreen canvas;
    // Everything the scene may look up is in place before open runs: the offscreen canvas, the
    // screen size, the target and the setting.
    Opened(const Screen& screen, bool colour_names) {
        s.engine.provide<lq::Offscreen>(&canvas);
        s.engine.camera.set_screen(1280, 720);
        if (screen.index == 7) match_test::hand_over_target();
        // With false the setting is left untouched rather than switched off, so those cases also
        // rest on a new engine starting with it off.
        if (colour_names) set_colour_names_on(s.engine, true);
        s.open(screen.file, screen.index);
    }
};

TEST(ColourNames, EveryPaletteColourHasItsOwnNameAndAShapeThatIsDrawn) {
    std::set<std::string> names, symbols;
    for (const ColourName& entry : colour_names()) {
        // The second member of insert's result is false when the value was already in the set, so
        // a repeated name fails at its later entry.
        EXPECT_TRUE(names.insert(entry.name.english).second)
            << entry.name.english << " is named twice";
        EXPECT_TRUE(symbols.insert(entry.symbol).second) << entry.symbol << " serves two colours";
        EXPECT_TRUE(std::filesystem::exists(std::string(LACQUER_BUILT_ASSET_DIR "/sprites/") +
                                            entry.symbol + ".png"))
            << entry.symbol;
    }
    for (const Screen& screen : kScreens) {
        Opened opened(screen, false);
        DesignScreen& s = opened.s;
        const Color_Manager* palette = Color_Manager::find(s.engine, "test");
        ASSERT_NE(palette, nullptr) << screen.file;
        // This must stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(palette->nail_color.size(), colour_names().size()) << screen.file;
        // The lookup is compared by address, so colour j has to resolve to entry j itself.
        // Reordering the palette without the names, or the names without the palette, fails here
        // even if each colour still has a name.
        for (std::size_t j = 0; j < palette->nail_color.size(); ++j)
            EXPECT_EQ(colour_name_of(palette->nail_color[j]), &colour_names()[j])
                << screen.file << " colour " << j;
    }
    EXPECT_EQ(colour_name_of({0.5f, 0.5f, 0.5f, 1}), nullptr) << "grey is no palette colour";
}

lq::Object* symbol_of(lq::Object& button) {
    // Yields null when the button carries no mark, which is the result expected with the setting
    // off.
    return button.find_child(ColourNameMarks::kSymbol);
}

TEST(ColourNameMarks, OnlyWithTheSettingOnEachButtonShowsItsColoursSymbolInsideIt) {
    for (const Screen& screen : kScreens) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(screen.file) + (on ? " with colour names" : " without"));
            Opened opened(screen, on);
            DesignScreen& s = opened.s;
            const Color_Manager* palette = Color_Manager::find(s.engine, "test");
            ASSERT_NE(palette, nullptr);
            lq::Object& polish = s.named("Polish_Panel");
            // The pattern colours sit one level deeper than the polishes: the panel's first child
            // holds the buttons, while Polish_Panel holds them directly.
            lq::Object* swatches = s.named("Pattern_Color_Panel").child(0);
            ASSERT_NE(swatches, nullptr);
            for (std::size_t j = 0; j < palette->nail_color.size(); ++j) {
                const std::string symbol = colour_names()[j].symbol;
                // Button j of both rows stands for palette colour j, so one symbol is expected on
                // the two of them.
                for (lq::Object* button : {polish.child(j), swatches->child(j)}) {
                    ASSERT_NE(button, nullptr) << j;
                    lq::Object* mark = symbol_of(*button);
                    if (!on) {
                        EXPECT_EQ(mark, nullptr) << button->path();
                        continue;
                    }
                    ASSERT_NE(mark, nullptr) << button->path();
                    // The mark has to be the last child. Put in front, it would move each existing
                    // part up by one, and a lookup by index would then find the wrong part.
                    EXPECT_EQ(button->child(button->child_count() - 1), mark)
                        << "the button's own parts keep their child indices";
                    auto* image = mark->get<lq::UiImage>();
                    ASSERT_NE(image, nullptr);
                    EXPECT_EQ(image->sprite_name(), symbol) << button->path();
                    EXPECT_FALSE(image->raycast_target) << "the button keeps its taps";
                    auto inner = lq::ui_world_rect(*mark);
                    auto outer = lq::ui_world_rect(*button);
                    // Either rectangle can be absent, so both are checked before they are
                    // dereferenced below.
                    ASSERT_TRUE(inner && outer);
                    // Two opposite corners are enough, since the rectangles are aligned to the
                    // axes: with min and max inside, the rest of the mark is inside too.
                    EXPECT_TRUE(outer->contains(inner->min) && outer->contains(inner->max))
                        << button->path() << "'s symbol runs past the button";
                }
            }
        }
    }
}

// The hint's nails carry the symbols of the colours they show (the target
// hands nail i polish i and pattern colour i + 5); the names wait for the
// enlarged hint.
TEST(HintColourNames, EachHintNailShowsTheSymbolsOfItsPolishAndPatternColours) {
    Opened opened(kScreens[1], true);
    DesignScreen& s = opened.s;
    s.frames(2);
    lq::Object* hint_root = &s.named("Hint");
    for (int i = 0; i < 5; ++i) {
        lq::Object* nail = hint::whole_hand_nail(hint_root, i);
        ASSERT_NE(nail, nullptr) << i;
        // For nail 4 this expects colour 4 on the polish symbol and colour 9 on the pattern
        // symbol, so the name table needs at least ten entries.
        struct Expect {
            const char* child;
            std::size_t colour;
        } expects[] = {{HintColourNames::kPolishSymbol, static_cast<std::size_t>(i)},
                       {HintColourNames::kPatternSymbol, static_cast<std::size_t>(i + 5)}};
        for (const Expect& e : expects) {
            lq::Object* symbol = nail->find_child(e.child);
            ASSERT_NE(symbol, nullptr) << e.child << " on nail " << i;
            auto* renderer = symbol->get<lq::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_TRUE(renderer->enabled());
            EXPECT_EQ(renderer->sprite_name(), colour_names()[e.colour].symbol)
                << e.child << " on nail " << i;
            // The scale is taken with that of the parents included, so a symbol with equal local
            // scales still fails if an unevenly scaled parent stretches it.
            lq::Vec3 scale = symbol->transform().lossy_scale();
            EXPECT_NEAR(scale.x, scale.y, 1e-4f) << "the symbol stays round in the scaled hint";
            EXPECT_LT(nail->child_count(), 8u);
            // Layers are looked up by position, so the mask's name shows that adding the symbols
            // has not displaced it.
            EXPECT_EQ(hint::layer(nail, hint::kMask)->name(), "Hint_Mask")
                << "the nail's layers keep their child indices";
        }
    }
    EXPECT_FALSE(s.named("Hint_Colour_Names").active_self()) << "named only while enlarged";
}

TEST(HintColourNames, WithTheSettingOffTheHintIsAsDrawn) {
    Opened opened(kScreens[1], false);
    opened.s.frames(2);
    lq::Object* nail = hint::whole_hand_nail(&opened.s.named("Hint"), 0);
    ASSERT_NE(nail, nullptr);
    // With the setting off the symbol object must not exist at all; one that was merely hidden
    // would still be found here.
    EXPECT_EQ(nail->find_child(HintColourNames::kPolishSymbol), nullptr);
    EXPECT_FALSE(opened.s.named("Hint_Colour_Names").active_self());
}

}  // namespace
