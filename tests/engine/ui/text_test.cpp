/*
 * Checks the Text component together with the SDL rasterizer that draws its image. Text keeps a
 * rendered image with a version number; asking for it through rendered() brings it up to date, so
 * the tests change a field and ask again without running a frame. collect() then turns that image
 * into a draw item placed in the box. The fallback tests count log lines, because a font problem
 * must be reported once and still leave something drawn.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// Text in the game's own fonts, as the platform sets it up; SDL_ttf needs
// no display.
struct TextTest : ::testing::Test, testing::EngineFixture {
    // The engine sits in a base class, so its log exists before these members take it and is
    // destroyed after them.
    AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    SdlTextRasterizer rasterizer{engine.log};
    // Owned by the scene through the "Title" object. It stays unset when SetUp skips, which is
    // fine because the test body does not run then.
    Text* text;

    // Both services are provided before the Text is first asked for its image: the library to find
    // fonts, the rasterizer to draw them.
    void SetUp() override {
        if (!rasterizer.available()) GTEST_SKIP() << "SDL_ttf cannot start here";
        engine.provide<AssetLibrary>(&assets);
        engine.provide<TextRasterizer>(&rasterizer);
        Object& canvas = scene->create("Canvas");
        canvas.add<Canvas>();
        text = &canvas.add_child(std::make_unique<Object>("Title")).add<Text>();
        text->text = "Nail Salon";
    }
    // 0 stands for no image. Calling this may itself redraw the text, since rendered() does the
    // rebuilding.
    std::uint64_t version() const { return text->rendered() ? text->rendered()->version : 0; }
};

TEST_F(TextTest, RebuildsOnlyWhenWhatItShowsChanges) {
    ASSERT_NE(text->rendered(), nullptr);
    struct Case {
        const char* what;
        void (*change)(Text&);
        bool rebuilds;
    };
    // The changes pile up on one Text, so their order matters: the outline colour must be tried
    // while there is no outline, and the later outline colour must differ from the red set
    // earlier, or nothing would change. Alpha and position act when drawing, so the image is kept.
    const Case cases[] = {
        {"nothing", [](Text&) {}, false},
        {"alpha only", [](Text& t) { t.tint.a = 0.3f; }, false},
        {"position",
         [](Text& t) {
             t.object().transform().set_local_position({50, 0, 0});
         },
         false},
        {"outline colour with no outline",
         [](Text& t) {
             t.outline_color = {1, 0, 0, 1};
         },
         false},
        {"text", [](Text& t) { t.text = "Free Mode"; }, true},
        {"colour", [](Text& t) { t.tint.g = 0.5f; }, true},
        {"size", [](Text& t) { t.font_size = 48; }, true},
        {"font", [](Text& t) { t.font = "LeckerliOne-Regular"; }, true},
        {"outline", [](Text& t) { t.outline = 3; }, true},
        {"outline colour",
         [](Text& t) {
             t.outline_color = {0, 0, 1, 1};
         },
         true},
        {"box", [](Text& t) { t.box.x = 150; }, true},
        {"alignment", [](Text& t) { t.align = TextAlign::Left; }, true},
    };
    for (const Case& c : cases) {
        std::uint64_t before = version();
        c.change(*text);
        EXPECT_EQ(version() != before, c.rebuilds) << c.what;
        EXPECT_EQ(version(), version()) << c.what << ": a second look rebuilds nothing";
    }
}

TEST_F(TextTest, WrapsAtTheBoxWidthAndScalesFromTenEightyPixels) {
    text->box = {2000, 100};
    Vec2 one_line = text->rendered_size();
    const Texture* image = text->rendered();
    ASSERT_NE(image, nullptr);
    // The image is drawn for a 1080 pixel high screen while the canvas is 720 units high, hence
    // 1.5 pixels per unit: an image 300 pixels wide measures 200 units.
    EXPECT_FLOAT_EQ(one_line.x, image->width / 1.5f);
    // Three quarters of the one-line width cannot hold both words, which forces a break at the
    // single space.
    text->box = {one_line.x * 0.75f, 100};
    Vec2 wrapped = text->rendered_size();
    EXPECT_LE(wrapped.x, one_line.x * 0.75f);
    EXPECT_GT(wrapped.y, one_line.y * 1.5f);
}

TEST_F(TextTest, DrawsInTheInterfacePassPlacedByAlignmentInItsBox) {
    text->box = {1000, 100};
    text->tint = {1, 0.5f, 0, 0.25f};
    float width = text->rendered_size().x * Camera::kCanvasUnit;
    float half_box = 500 * Camera::kCanvasUnit;
    struct Case {
        TextAlign align;
        float left;
    };
    // For a text 200 units wide in the 1000 unit box, the left edge falls at -500, -100 and 300
    // canvas units, here converted to world units.
    for (const Case& c : {Case{TextAlign::Left, -half_box}, Case{TextAlign::Center, -width / 2},
                          Case{TextAlign::Right, half_box - width}}) {
        text->align = c.align;
        DrawList list;
        text->collect(list);
        ASSERT_EQ(list.items().size(), 1u);
        const DrawItem& item = list.items()[0];
        EXPECT_TRUE(item.ui);
        EXPECT_EQ(item.texture, text->rendered());
        EXPECT_NEAR(item.vertices[0].position.x, c.left, 1e-4);
        // White vertices keep the tint from being applied twice. Alpha stays on the vertices so
        // that a fade needs no new image.
        EXPECT_EQ(item.vertices[0].color, (Color{1, 1, 1, 0.25f}))
            << "the colour is in the image, its alpha is not";
    }
}

TEST_F(TextTest, MissingGlyphIsReportedOncePerFont) {
    text->text = "Stars \xE2\x98\x85\xE2\x98\x85";
    // Called for its side effect: drawing the image is what finds the missing glyph.
    text->rendered();
    text->text = "More \xE2\x98\x85";
    text->rendered();
    int reports = 0;
    for (const auto& line : engine.log.lines())
        if (line.find("has no glyph U+2605") != std::string::npos) ++reports;
    // Three stars over two texts give one report, and it quotes the text that met the gap first.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(engine.log.contains("text: font Quicksand-Bold has no glyph U+2605 in \"Stars"));
}

// A build or install that lost a font once drew two blank consent buttons:
// a missing font, or one that cannot be opened, is said once and its texts
// are drawn in the built-in font.
TEST_F(TextTest, AMissingOrUnreadableFontIsSaidOnceAndItsTextDrawnInTheBuiltInFont) {
    const std::string path = ::testing::TempDir() + "/Damaged-Font.ttf";
    std::ofstream(path) << "these are not the bytes of a font";
    Text& other = text->object().parent()->add_child(std::make_unique<Object>("Other")).add<Text>();
    other.text = "Privacy";
    for (Text* t : {text, &other}) t->font = "No-Such-Font";
    for (int frame = 0; frame < 3; ++frame) {
        DrawList list;
        text->collect(list);
        other.collect(list);
        EXPECT_EQ(list.items().size(), 2u) << "every text is drawn";
        // Frames 0 and 1 show the same words; the change after frame 1 makes frame 2 draw a new
        // image with the missing font, which must not be reported again.
        text->text = frame % 2 ? "Accept" : "Nail Salon";
    }
    int reports = 0;
    for (const auto& line : engine.log.lines())
        reports += line.find("No-Such-Font") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(engine.log.contains("text: no font \"No-Such-Font\" (" +
                                    std::string(LACQUER_ASSET_DIR) +
                                    "/fonts/No-Such-Font.ttf is missing); its text is drawn in "
                                    "the built-in font"));

    TextStyle damaged;
    damaged.font = "Damaged-Font";
    // The path is set by hand and the rasterizer called directly, because the damaged file lies in
    // the temporary folder and not among the game's assets.
    damaged.font_path = path;
    damaged.pixel_size = 36;
    for (int i = 0; i < 2; ++i) {
        Texture out;
        std::string error;
        // Falling back counts as success: render() returns true and the trouble appears in the log
        // alone.
        EXPECT_TRUE(rasterizer.render("Accept", damaged, out, error)) << error;
        EXPECT_GT(out.width, 0);
    }
    reports = 0;
    for (const auto& line : engine.log.lines())
        reports += line.rfind("text: cannot open font " + path, 0) == 0;
    EXPECT_EQ(reports, 1);
}

// Damaged fonts (found by fuzzing fonts) that open but draw far larger than
// their size: two words at 24 pixels came out 6082 by 1633 pixels (seconds
// of painting), and a line for which SDL_ttf asked 2.6 GB. Each is said once
// and its text drawn in the built-in font.
TEST_F(TextTest, AFontThatDrawsFarLargerThanItsSizeGivesWayToTheBuiltInFont) {
    for (const char* damaged : {"Huge_Lines", "Huge_Glyphs"}) {
        SCOPED_TRACE(damaged);
        // Remembers how far the log has come, so the check below sees just the lines this font
        // caused.
        const std::size_t mark = engine.log.mark();
        TextStyle style;
        style.font = damaged;
        style.font_path = std::string(LACQUER_TEST_DIR "/fixtures/fonts/") + damaged + ".ttf";
        style.pixel_size = 24;
        style.outline = 3;
        style.wrap_width = 200;
        for (int i = 0; i < 2; ++i) {
            Texture out;
            std::string error;
            ASSERT_TRUE(rasterizer.render("Accept \xE2\x98\x85\nPrivacy Policy", style, out, error))
                << error;
            EXPECT_GT(out.width, 0);
            // A few lines at 24 pixels stay well below 200, so a height above that means the
            // damaged font's own measurements were used.
            EXPECT_LT(out.height, 200) << out.width;
        }
        EXPECT_TRUE(engine.log.contains_since(
            mark, "text: font " + style.font_path + " draws glyphs far larger than its size"));
    }
    int reports = 0;
    for (const auto& line : engine.log.lines())
        reports += line.find("draws glyphs far larger than its size") != std::string::npos;
    // Four renders, two per font, but one report for each font.
    EXPECT_EQ(reports, 2);
}

// Stands outside TextTest because that fixture provides a rasterizer. Without one the size is zero
// and collect() adds no item, so callers need no check of their own.
TEST(TextWithoutRasterizer, MeasuresNothingAndDrawsNothing) {
    testing::EngineFixture f;
    Text& text = f.scene->create("Label").add<Text>();
    text.text = "Hello";
    DrawList list;
    text.collect(list);
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(text.rendered_size(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace lq
