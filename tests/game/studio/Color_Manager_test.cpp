/*
 * Checks how a design gets its random colours, by running Color_Manager in a live engine and
 * reading the layers back. The fixture builds a target whose nails each carry a polish layer and a
 * pattern layer. The tests call color_setter, then color_checker where the pattern matters, and
 * compare the results as colours or as their texts. The helper is a template, so the same checks
 * run on interface images and on sprites. The last test needs no fixture: it reads the palettes
 * straight from the scene files.
 */
#include "game/studio/Color_Manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/field_value.h"
#include "engine/ui/ui_image.h"
#include "game/shell/ColorText.h"

namespace {

// These entries must stay distinct, since the tests compare the number of different texts seen
// with the size of the list. The halves suit only these in-memory palettes: 0.5 * 255 is 127.5,
// which the whole-255ths check on the scene files below would reject.
const std::vector<lq::Color> kTwelve = {
    {1, 0, 0, 1},    {0, 1, 0, 1},    {0, 0, 1, 1},    {1, 1, 0, 1},
    {1, 0, 1, 1},    {0, 1, 1, 1},    {1, 1, 1, 1},    {0, 0, 0, 1},
    {0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1},
};

// A running screen with one palette and a target design built of either
// interface images (a level tile) or sprites (the rig's nails).
struct Palette {
    lq::Engine engine;
    // Neither pointer owns anything. Both objects belong to the scene that is handed to the
    // engine, so they are usable only while that scene is open.
    Color_Manager* palette = nullptr;
    lq::Object* target = nullptr;

    // Image must derive from lq::Colored, because layer() casts to that and dereferences the
    // result without a check.
    template <class Image>
    static std::unique_ptr<Palette> with(std::vector<lq::Color> colors) {
        auto p = std::make_unique<Palette>();
        p->engine.log.set_echo(false);
        auto scene = std::make_unique<lq::Scene>("palette", 6);
        p->palette = &scene->create("Palette").add<Color_Manager>();
        p->palette->nail_color = std::move(colors);
        p->target = &scene->create("Target");
        // Hand takes child index 0, so the nails land on 1 to 5 and the loops can use a nail's
        // number as its child index.
        p->target->add_child(std::make_unique<lq::Object>("Hand"));
        for (int n = 1; n <= 5; ++n) {
            lq::Object& nail = p->target->add_child(std::make_unique<lq::Object>("Nail"));
            // The order of these two lines fixes the layer numbers: 0 is the polish and 1 is the
            // pattern.
            nail.add_child(std::make_unique<lq::Object>("Polish")).add<Image>();
            nail.add_child(std::make_unique<lq::Object>("Pattern")).add<Image>();
        }
        p->engine.open_scene(std::move(scene));
        return p;
    }

    // Works only for a nail and layer that exist and whose first component is the image. Indices
    // count the children present now, so once a nail is destroyed the later ones answer to a
    // number one lower.
    lq::Colored& layer(int nail, int layer) {
        return *dynamic_cast<lq::Colored*>(
            target->child(nail)->child(layer)->components().front().get());
    }
    bool in_palette(lq::Color c) const {
        for (lq::Color p : palette->nail_color)
            if (same_color(p, c)) return true;
        return false;
    }
};

// An ASSERT here returns from this helper alone, so a test that calls it twice still makes the
// second call after the first has failed. With 500 runs and five nails, 2500 pattern colours are
// collected.
template <class Image>
void every_pattern_colour_differs_from_its_polish(std::vector<lq::Color> colors, int runs) {
    auto p = Palette::with<Image>(colors);
    std::set<std::string> seen;
    for (int run = 0; run < runs; ++run) {
        // Seeding with the run number makes a failure repeatable: the run printed in the message
        // is the seed that produced it.
        p->engine.random.seed(static_cast<std::uint64_t>(run));
        p->palette->color_setter(*p->target);
        // The colours are judged only after both calls, the setter first, as the checker works on
        // what the setter has drawn.
        p->palette->color_checker(*p->target);
        for (int nail = 1; nail <= 5; ++nail) {
            lq::Color polish = p->layer(nail, 0).color();
            lq::Color pattern = p->layer(nail, 1).color();
            ASSERT_TRUE(p->in_palette(polish)) << color_text(polish);
            ASSERT_TRUE(p->in_palette(pattern)) << color_text(pattern);
            ASSERT_FALSE(same_color(polish, pattern)) << "run " << run << " nail " << nail;
            seen.insert(color_text(pattern));
        }
    }
    // Every colour is drawn sooner or later: no entry is out of reach.
    EXPECT_EQ(seen.size(), colors.size());
}

TEST(ColorManager, PatternColourNeverEqualsPolishColour) {
    every_pattern_colour_differs_from_its_polish<lq::UiImage>(kTwelve, 500);
    every_pattern_colour_differs_from_its_polish<lq::SpriteRenderer>(kTwelve, 500);
}

// Two or three colours make the nested redraw collide more often than not;
// it must still end, with the one colour (or two) the polish is not.
TEST(ColorManager, SmallPalettesEndWithTheOtherColour) {
    // With red and blue alone, a red polish leaves blue as the one valid pattern. Both must still
    // turn up as patterns over the 2000 runs.
    every_pattern_colour_differs_from_its_polish<lq::UiImage>({{1, 0, 0, 1}, {0, 0, 1, 1}}, 2000);
    every_pattern_colour_differs_from_its_polish<lq::UiImage>(
        {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}}, 2000);
}

TEST(ColorManager, PolishDrawsAreIndependentPerNail) {
    auto p = Palette::with<lq::UiImage>(kTwelve);
    bool two_nails_differ = false, two_nails_share = false;
    // One run can fall either way, so the flags gather over 200. A single draw shared by the whole
    // hand would always give one text, and draws without repeats would always give five. Either
    // would leave one of the flags false.
    for (int run = 0; run < 200; ++run) {
        p->palette->color_setter(*p->target);
        std::set<std::string> texts;
        for (int nail = 1; nail <= 5; ++nail) texts.insert(color_text(p->layer(nail, 0).color()));
        two_nails_differ |= texts.size() > 1;
        two_nails_share |= texts.size() < 5;
    }
    EXPECT_TRUE(two_nails_differ);
    EXPECT_TRUE(two_nails_share);
}

TEST(ColorManager, TooSmallPalettesLeaveTheLookAndSaySo) {
    // This colour is in neither palette used here, so a layer that was written to by mistake would
    // show it.
    lq::Color unchanged{0.25f, 0.5f, 0.75f, 1};
    auto empty = Palette::with<lq::UiImage>({});
    empty->layer(1, 0).set_color(unchanged);
    empty->palette->color_setter(*empty->target);
    EXPECT_EQ(empty->layer(1, 0).color(), unchanged);
    ASSERT_FALSE(empty->engine.log.lines().empty());
    EXPECT_NE(empty->engine.log.lines().back().find("nail_color"), std::string::npos);

    // One colour is enough for a polish but leaves no different one for the pattern, so the
    // pattern layer is the one watched.
    auto single = Palette::with<lq::UiImage>({{1, 0, 0, 1}});
    single->layer(2, 1).set_color(unchanged);
    single->palette->color_setter(*single->target);
    single->palette->color_checker(*single->target);
    EXPECT_EQ(single->layer(2, 1).color(), unchanged);
    EXPECT_NE(single->engine.log.lines().back().find("two colours"), std::string::npos);
}

TEST(ColorManager, ATargetMissingLayersIsColouredWhereItCanBe) {
    auto p = Palette::with<lq::UiImage>(kTwelve);
    p->engine.destroy(*p->target->child(3));
    // The destroyed nail leaves the target at the end of the frame. The four that remain then
    // answer to 1 to 4, which is why the loop stops at 4.
    p->engine.end_frame();
    p->palette->color_setter(*p->target);
    p->palette->color_checker(*p->target);
    for (int nail = 1; nail <= 4; ++nail)
        EXPECT_FALSE(same_color(p->layer(nail, 0).color(), p->layer(nail, 1).color()));
}

TEST(ColorManager, FoundOnlyWhenItIsTheOnlyOne) {
    auto p = Palette::with<lq::UiImage>(kTwelve);
    // The second argument is the name of whoever asks. It has to appear in the log when the search
    // fails, as checked below.
    EXPECT_EQ(Color_Manager::find(p->engine, "Tester"), p->palette);

    p->engine.scene()->create("Second").add<Color_Manager>();
    EXPECT_EQ(Color_Manager::find(p->engine, "Tester"), nullptr);
    EXPECT_NE(p->engine.log.lines().back().find("Tester"), std::string::npos);
    EXPECT_NE(p->engine.log.lines().back().find("there are 2"), std::string::npos);

    lq::Engine bare;
    bare.log.set_echo(false);
    bare.open_scene(std::make_unique<lq::Scene>("bare", 6));
    EXPECT_EQ(Color_Manager::find(bare, "Tester"), nullptr);
    EXPECT_NE(bare.log.lines().back().find("there is none"), std::string::npos);
}

// Button j of every design screen offers colour j, and a stored colour text
// is matched back to its palette entry on another screen: so every screen
// that carries a palette carries the same one, of twelve distinct colours
// made of whole 255ths.
TEST(ColorManager, EveryScenePaletteIsTheGamesPalette) {
    std::vector<std::vector<std::string>> palettes;
    for (auto& entry :
         std::filesystem::directory_iterator(std::string(LACQUER_ASSET_DIR) + "/scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        auto doc = nlohmann::json::parse(in);
        // A std::function lets the lambda call itself, so a palette is found at whatever depth it
        // sits in the file.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                // value() gives an empty string for an object without a "type" key, so plain
                // objects are simply walked through.
                if (node.value("type", "") == "Color_Manager") {
                    SCOPED_TRACE(entry.path().filename().string());
                    std::vector<std::string> texts;
                    for (auto& value : node.at("nail_color")) {
                        lq::Color c;
                        lq::LoadContext ctx;
                        std::string error;
                        ASSERT_TRUE(
                            lq::FieldCodec<lq::Color>::decode(lq::FieldValue(value), c, ctx, error))
                            << error;
                        // A channel of 0.2 gives 51 and passes, while 0.5 gives 127.5 and fails.
                        for (float channel : {c.r, c.g, c.b, c.a})
                            EXPECT_NEAR(channel * 255, std::round(channel * 255), 1e-3) << value;
                        texts.push_back(color_text(c));
                    }
                    EXPECT_EQ(texts.size(), 12u);
                    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(),
                              texts.size());
                    palettes.push_back(texts);
                }
                for (auto& [key, child] : node.items()) walk(child);
            } else if (node.is_array()) {
                for (auto& child : node) walk(child);
            }
        };
        walk(doc);
    }
    // Whole lists are compared, so the order of the colours counts as well as their values.
    for (const auto& palette : palettes) EXPECT_EQ(palette, palettes.front());
}

}  // namespace
