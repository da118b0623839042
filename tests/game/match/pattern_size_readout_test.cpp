// Under match play's size slider a line says where the pattern's size stands
// against the hint's while the slider moves, as the release there is judged,
// once a pattern is chosen; it lies clear of everything else on the page and
// of the backgrounds' decorations, at the screens a player has.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/drawn_coverage.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/match/Match_Mode_Script.h"
#include "tests/game/match/match_screen.h"
#include "tests/game/studio/backdrop_under.h"
#include "tests/game/studio/nail_clear.h"

namespace {

using match_test::MatchScreen;

// Match play on its first nail's pattern page, its texts drawn.
struct PatternPage : MatchScreen {
    // Built after the MatchScreen base, so engine.log already exists when it is handed over.
    lq::SdlTextRasterizer text{engine.log};

    // The scene is already open when this body runs, so the rasterizer reaches the engine before
    // the first frame played here. polish_done() is called on the script directly, with no stroke
    // painted, and the 3.6 seconds let the page change finish before a test looks at the pattern
    // page.
    PatternPage() {
        engine.provide<lq::TextRasterizer>(&text);
        show_target_shape();
        open_nail(0);
        script().polish_done();
        seconds(3.6);
    }
    lq::Text& readout() const { return *named("Pattern_Size_Readout").get<lq::Text>(); }
    // Both halves matter: the text can be switched off while its object stays active, and the
    // object can be hidden through a parent while the text stays enabled.
    bool readout_shown() const {
        return readout().enabled() && named("Pattern_Size_Readout").active_in_hierarchy();
    }
    // Moves the value without any press, so this is the slider in mid-drag; release_slider_at()
    // adds the pointer release that gets the size judged.
    void slide_to(float v) {
        named("Pattern_Slider").get<lq::Slider>()->set_value(v);
        frame();
    }
};

TEST(PatternSizeReadout, SaysWhereTheSizeStandsAgainstTheHintAsItsReleaseIsJudged) {
    PatternPage s;
    ASSERT_TRUE(s.named("Pattern_Scaler").active_in_hierarchy()) << "the pattern page is open";
    EXPECT_FALSE(s.readout_shown()) << "no pattern chosen yet, so no size to tell";
    s.tap(s.panel_button("Pattern_Panel", 0));
    struct Case {
        float value;
        const char* key;
    };
    // The right band runs from 0.2 to 0.3 with both ends inside it. 0.19 and 0.31 lie just
    // outside, so a bound that is off, or that excludes its own end, fails here.
    const Case cases[] = {{0.1f, "match.size.smaller"}, {0.19f, "match.size.smaller"},
                          {0.2f, "match.size.right"},   {0.25f, "match.size.right"},
                          {0.3f, "match.size.right"},   {0.31f, "match.size.bigger"},
                          {0.5f, "match.size.bigger"}};
    for (const Case& c : cases) {
        s.slide_to(c.value);
        ASSERT_TRUE(s.readout_shown()) << c.value;
        EXPECT_EQ(s.readout().key, c.key) << "while the slider is at " << c.value;
        s.release_slider_at(c.value);
        // pattern_design must be true exactly when the line said right: at 0.19 the key is the
        // smaller one and the release has to leave it false.
        EXPECT_EQ(s.script().pattern_design, std::string(c.key) == "match.size.right")
            << "the release at " << c.value << " is judged as the line said";
        EXPECT_EQ(s.readout().key, c.key) << "after the release at " << c.value;
    }
    // A copy, since the next slide changes the colour on the same text. Only the green channel is
    // compared.
    s.slide_to(0.25f);
    const lq::Color right = s.readout().outline_color;
    s.slide_to(0.1f);
    EXPECT_NE(s.readout().outline_color.g, right.g)
        << "the right size looks other than a wrong one";
}

// The pixels a drawing covers that another one covers too.
long shared(const lq::Coverage& a, const lq::Coverage& b) {
    // Each pixel adds 1 when both cover it and 0 otherwise. Only a's rectangle is walked, so the
    // caller chooses the area by what it passes first.
    long both = 0;
    for (int y = a.top(); y < a.top() + a.height(); ++y)
        for (int x = a.left(); x < a.left() + a.width(); ++x) both += a.at(x, y) && b.at(x, y);
    return both;
}

TEST(PatternSizeReadout, LiesClearOfThePageAndOfTheBackgroundsDecorations) {
    PatternPage s;
    s.tap(s.panel_button("Pattern_Panel", 0));
    s.slide_to(0.25f);
    const lq::Object& line = s.named("Pattern_Size_Readout");
    for (const studio_test::ScreenSize& size : studio_test::kScreenSizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        s.engine.camera.set_screen(size.width, size.height);
        lq::Coverage own(s.engine.camera);
        lq::add_drawn(s.engine.camera, s.readout(), own);
        // An empty drawing would overlap nothing and let every check below pass.
        ASSERT_GT(own.count(), 0) << at;
        // Used for its rectangle: the other drawables are drawn only into this area, not over the
        // whole screen.
        const lq::Coverage around = own.blank_around_covered();
        s.engine.for_each_live_object([&](lq::Object& o) {
            // The line would meet itself, and the backdrop lies behind the whole page; its
            // decorations are measured separately below.
            if (&o == &line || o.name() == "Bg" || !o.active_in_hierarchy()) return;
            for (const auto& c : o.components()) {
                const auto* drawable = dynamic_cast<const lq::Drawable*>(c.get());
                if (!drawable || !c->enabled()) continue;
                lq::Coverage theirs(around.left(), around.top(), around.width(), around.height());
                lq::add_drawn(s.engine.camera, *drawable, theirs);
                EXPECT_EQ(shared(theirs, own), 0) << at << ": the line meets " << o.name();
            }
        });
    }
    studio_test::expect_nails_clear(s.engine, {0}, "the size line shown");
    s.engine.camera.set_screen(1280, 720);
    lq::Coverage own(s.engine.camera);
    lq::add_drawn(s.engine.camera, s.readout(), own);
    const lq::Coverage box = own.blank_around_covered();
    // Screen y grows downwards and world y upwards, so the lower left pixel corner, top plus
    // height, gives the smaller world corner and the upper right one the larger.
    const lq::Vec2 a = s.engine.camera.screen_to_world(
        {static_cast<float>(box.left()), static_cast<float>(box.top() + box.height())});
    const lq::Vec2 b = s.engine.camera.screen_to_world(
        {static_cast<float>(box.left() + box.width()), static_cast<float>(box.top())});
    lq::SpriteRenderer& bg = *s.named("Bg").get<lq::SpriteRenderer>();
    for (const char* name : {"bg-studio-1", "bg-studio-2", "bg-studio-3", "bg-studio-4"}) {
        // Only the sprite changes, so each backdrop is measured with the placement the scene gives
        // Bg.
        bg.sprite = s.assets.sprite(name);
        ASSERT_TRUE(bg.sprite && bg.sprite->texture && bg.sprite->texture->pixels_ready()) << name;
        EXPECT_LT(studio_test::Backdrop{bg}.busy_under({a, b}, false), studio_test::kBusiestShare)
            << name << " has a decoration behind the size line";
    }
}

}  // namespace
