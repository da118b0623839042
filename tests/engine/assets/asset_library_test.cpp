/*
 * Checks AssetLibrary against real files: tests look sprites up by name, read their pixels and
 * compare pixels, layout and log lines with what was written. The AssetFolders fixture makes a
 * folder of its own for each test, which puts its art there before it builds a library over it.
 * Pictures are read lazily, by pixels_ready() and not by sprite(), so where a test rewrites a file
 * or changes scene, the order of those calls is what it checks. Scene files reach the same library
 * through load_scene_text and registered fields.
 */
#include "engine/assets/asset_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/scene_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// A script field that names a texture by its sprite, as mask tables do.
struct AssetTextureProbe : Component {
    const Texture* shape = nullptr;
};

// Scene text can create this type and set `shape` only because both names are registered here; the
// scene test below relies on it.
LQ_REGISTER(AssetTextureProbe) {
    r.field("shape", &AssetTextureProbe::shape);
}

namespace {

namespace fs = std::filesystem;

// A source and a built asset folder of the library's layout, removed afterwards.
class AssetFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the XXXXXX, so it needs a string it may change;
        // root_ is set only once the folder exists.
        std::string pattern = (fs::temp_directory_path() / "lacquer-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char* dir : {"source/art", "source/sounds", "source/fonts", "built/sprites"})
            fs::create_directories(root_ / dir);
        // Many tests provoke messages on purpose. They are not echoed but still kept in lines(),
        // where the tests count them.
        log_.set_echo(false);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string source() const { return (root_ / "source").string(); }
    std::string built() const { return (root_ / "built").string(); }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    // The bytes are RGBA with the colour not yet multiplied by alpha, four to a texel. A failed
    // write is recorded as a failure but leaves only this helper, not the test that called it.
    void write_sprite(const std::string& name, const Image& image) {
        ASSERT_TRUE(write_png(image, built() + "/sprites/" + name + ".png"));
    }
    // Counts lines, not occurrences: a line that holds the needle twice still adds one.
    int log_lines_with(const std::string& needle) const {
        int n = 0;
        for (const std::string& line : log_.lines()) n += line.find(needle) != std::string::npos;
        return n;
    }

    fs::path root_;
    Log log_;
};

TEST_F(AssetFolders, LoadsASpriteOnFirstUsePremultipliedWithItsLayout) {
    // One half-transparent orange texel and one opaque dark one.
    write_sprite("Dot", Image{2, 1, {255, 128, 0, 128, 10, 20, 30, 255}});
    write("source/art/sprites.json", R"({"Dot": {"pivot": [0, 1], "ppu": 100}})");
    AssetLibrary library(source(), built(), log_);
    EXPECT_TRUE(library.has_sprite("Dot"));
    EXPECT_TRUE(library.textures().empty()) << "nothing is loaded before it is asked for";

    const Sprite* dot = library.sprite("Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(library.sprite("Dot"), dot) << "loaded once";
    EXPECT_EQ(dot->name, "Dot");
    EXPECT_EQ(dot->pivot, (Vec2{0, 1}));
    EXPECT_EQ(dot->pixels_per_unit, 100);
    // Two texels at 100 to the unit: 2 / 100 = 0.02.
    EXPECT_FLOAT_EQ(dot->width_units(), 0.02f);
    ASSERT_NE(dot->texture, nullptr);
    EXPECT_EQ(dot->texture->width, 2);
    EXPECT_TRUE(dot->texture->pixels.empty()) << "read when first drawn, not when named";
    // The call itself reads the file, so it has to come before the pixels are compared.
    ASSERT_TRUE(dot->texture->pixels_ready());
    // Colours are scaled by alpha / 255. At alpha 128, 255 becomes 128, 128 becomes 64 (64.25
    // before rounding) and 0 stays 0; the opaque texel keeps its values.
    EXPECT_EQ(dot->texture->pixels, (std::vector<std::uint8_t>{128, 64, 0, 128, 10, 20, 30, 255}));
    EXPECT_EQ(library.textures().count("Dot"), 1u);
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(AssetFolders, APictureIsLetGoWhenTheOpenSceneDoesNotNameItAndReadAgainWhenNeeded) {
    write_sprite("Menu_Bg", Image{1, 1, {10, 20, 30, 255}});
    write_sprite("Button", Image{1, 1, {200, 0, 0, 255}});
    AssetLibrary library(source(), built(), log_);
    const Texture* bg = library.sprite("Menu_Bg", "menu")->texture;
    const Texture* button = library.sprite("Button", "menu")->texture;
    // The second argument is the scene that asks. Button is now named by two scenes and Menu_Bg by
    // the menu alone, and that difference decides what the next step keeps.
    library.sprite("Button", "spa");
    ASSERT_TRUE(bg->pixels_ready());
    ASSERT_TRUE(button->pixels_ready());
    // Taken while both pictures are in memory, because the checks below ask whether these very
    // copies are still alive, not whether the textures have some copy.
    std::uint64_t bg_id = bg->live_id(), button_id = button->live_id();

    // Only the pixels go. The Texture objects stay, so the pointers held here can still be used
    // afterwards, and bg can be read again through the same one.
    library.keep_only_for("spa");
    EXPECT_TRUE(bg->pixels.empty()) << "the menu's own picture goes with the menu";
    EXPECT_FALSE(Trackable::alive(bg_id)) << "so the backends drop their copies too";
    EXPECT_EQ(button->live_id(), button_id) << "the spa names the button: kept";
    EXPECT_FALSE(button->pixels.empty());

    ASSERT_TRUE(bg->pixels_ready()) << "drawn again later, it is read again";
    EXPECT_EQ(bg->pixels, (std::vector<std::uint8_t>{10, 20, 30, 255}));
    // Button was named for the menu at the start, but the call for the spa dropped that record and
    // nothing has named it for the menu since. So it goes, although the menu is the scene being
    // opened.
    library.keep_only_for("menu");
    EXPECT_FALSE(Trackable::alive(button_id)) << "what closed scenes named is forgotten";
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(AssetFolders, AWordedSpriteShowsThePictureOfTheLanguageSpokenUnderItsOwnName) {
    const Image english{1, 1, {200, 0, 0, 255}}, german{1, 1, {0, 200, 0, 255}};
    write_sprite("Skip", english);
    write_sprite("Skip@de", german);
    write_sprite("Next", english);
    // Two texels wide (8 bytes) where Next is one: the German picture must match the size of the
    // one it replaces.
    write_sprite("Next@de", Image{2, 1, std::vector<std::uint8_t>(8, 255)});
    write_sprite("Plain", english);
    AssetLibrary library(source(), built(), log_);
    // Both sprites are fetched before a language is chosen, so the switch has to reach sprites
    // that were already handed out.
    const Sprite* skip = library.sprite("Skip");
    const Sprite* next = library.sprite("Next");
    // Reads the picture if need be and returns a copy of its pixels, so a result already taken
    // does not change with the language.
    auto pixels_of = [](const Sprite* sprite) {
        EXPECT_TRUE(sprite->texture->pixels_ready());
        return sprite->texture->pixels;
    };
    EXPECT_EQ(pixels_of(skip), english.rgba);

    library.set_language("de");
    EXPECT_EQ(library.sprite("Skip"), skip) << "the same sprite, already shown, changes its words";
    EXPECT_EQ(skip->name, "Skip");
    EXPECT_EQ(pixels_of(skip), german.rgba);
    EXPECT_EQ(pixels_of(library.sprite("Plain")), english.rgba) << "no words, one picture";
    EXPECT_EQ(pixels_of(next), english.rgba) << "a picture of another size is refused";
    EXPECT_EQ(log_lines_with("Next@de.png is not Next's size"), 1);

    library.set_language("es");
    EXPECT_EQ(pixels_of(skip), english.rgba) << "a language without its picture shows English";
    library.set_language("de");
    // A second library over the same folders, given its language before it loads a sprite: the
    // opposite order to the one above.
    AssetLibrary later(source(), built(), log_);
    later.set_language("de");
    EXPECT_EQ(pixels_of(later.sprite("Skip")), german.rgba) << "loaded after the choice too";
}

TEST_F(AssetFolders, SpritesWithoutALayoutAreCentredAtTheDrawnSize) {
    // No sprites.json is written here, so pivot and scale can only come from the defaults. The 32
    // bytes are 4 by 2 texels of 4 bytes.
    write_sprite("Plain", Image{4, 2, std::vector<std::uint8_t>(32, 255)});
    AssetLibrary library(source(), built(), log_);
    const Sprite* plain = library.sprite("Plain");
    EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(plain->pixels_per_unit, 180) << "the art is drawn at 180 pixels per unit (1080 / 6)";
}

TEST_F(AssetFolders, AMissingOrBrokenSpriteIsAMagentaStandInThatKeepsItsNameAndIsLoggedOnce) {
    write("built/sprites/Broken.png", "not a png");
    AssetLibrary library(source(), built(), log_);
    for (const std::string name : {"Missing", "Broken"}) {
        SCOPED_TRACE(name);
        const Sprite* s = library.sprite(name);
        // Asked for a second time so that the counts of 1 below show a failure is remembered and
        // not logged again.
        library.sprite(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->name, name) << "scripts that compare names keep working";
        EXPECT_EQ(s->texture, library.placeholder().texture);
        EXPECT_EQ(
            std::vector<std::uint8_t>(s->texture->pixels.begin(), s->texture->pixels.begin() + 4),
            (std::vector<std::uint8_t>{255, 0, 255, 255}));
        // False for Broken too, although its file is there: once loading has failed, a file on the
        // disk is not enough.
        EXPECT_FALSE(library.has_sprite(name));
    }
    // Each says what is wrong: a file that is not there, or one that is.
    const std::string sprites = built() + "/sprites/";
    EXPECT_EQ(
        log_lines_with("assets: no sprite \"Missing\" (looked for " + sprites + "Missing.png)"), 1);
    EXPECT_EQ(log_lines_with("assets: sprite \"Broken\": " + sprites +
                             "Broken.png is damaged or not a PNG"),
              1);
    EXPECT_EQ(log_lines_with("no sprite \"Broken\""), 0);
}

// A picture whose header reads but whose pixels do not (cut short on the
// disk) is found when something first draws it, and again on each screen
// that does: said once, not on every reading.
TEST_F(AssetFolders, APictureCutShortIsSaidOnceHoweverOftenItIsRead) {
    write_sprite("Cut", Image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 90)});
    const std::string path = built() + "/sprites/Cut.png";
    // A PNG opens with an 8 byte signature and a 25 byte header chunk that holds the size, 33
    // bytes in all. Cutting at 40 keeps the size readable and loses the pixels.
    fs::resize_file(path, 40);
    AssetLibrary library(source(), built(), log_);
    const Sprite* cut = library.sprite("Cut");
    ASSERT_NE(cut->texture, library.placeholder().texture) << "its size was read";
    for (int screen = 0; screen < 5; ++screen) {
        std::vector<std::uint8_t> pixels;
        EXPECT_FALSE(cut->texture->reread(pixels));
    }
    EXPECT_EQ(log_lines_with("assets: cannot read the picture " + path), 1);
}

TEST_F(AssetFolders, ABadLayoutEntryIsLoggedAndTheOthersStillApply) {
    write_sprite("Good", Image{1, 1, {1, 2, 3, 255}});
    write_sprite("Bad", Image{1, 1, {1, 2, 3, 255}});
    write_sprite("Tiled", Image{1, 1, {1, 2, 3, 255}});
    write_sprite("BadTiles", Image{1, 1, {1, 2, 3, 255}});
    // Bad gives a word where a pivot needs two numbers, and BadTiles a string where a boolean
    // belongs. Each keeps the default for that field and costs one log line, while Tiled, which
    // comes after Bad, is still applied.
    write("source/art/sprites.json",
          R"({"Good": {"ppu": 90}, "Bad": {"pivot": "middle"}, "Tiled": {"tiles": true},)"
          R"( "BadTiles": {"tiles": "yes"}})");
    AssetLibrary library(source(), built(), log_);
    EXPECT_EQ(library.sprite("Good")->pixels_per_unit, 90);
    EXPECT_FALSE(library.sprite("Good")->tiles);
    EXPECT_EQ(library.sprite("Bad")->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(log_lines_with("sprites.json: Bad:"), 1);
    EXPECT_TRUE(library.sprite("Tiled")->tiles);
    EXPECT_FALSE(library.sprite("BadTiles")->tiles);
    EXPECT_EQ(log_lines_with("sprites.json: BadTiles:"), 1);
}

TEST_F(AssetFolders, SoundsAreWavOrOggAndFontsTtf) {
    // Pop has both kinds and the .wav is preferred; Music has only an .ogg, which is then used.
    write("source/sounds/Pop.wav", "");
    write("source/sounds/Pop.ogg", "");
    write("source/sounds/Music.ogg", "");
    write("source/fonts/Round.ttf", "");
    AssetLibrary library(source(), built(), log_);
    EXPECT_EQ(library.sound_path("Pop"), source() + "/sounds/Pop.wav");
    EXPECT_EQ(library.sound_path("Music"), source() + "/sounds/Music.ogg");
    EXPECT_EQ(library.sound_path("Silence"), "");
    EXPECT_EQ(library.font_path("Round"), source() + "/fonts/Round.ttf");
    EXPECT_EQ(library.font_path("Square"), "");
}

TEST_F(AssetFolders, SceneFilesNameSpritesAndTexturesThroughTheLibrary) {
    write_sprite("Nail", Image{1, 1, {255, 255, 255, 255}});
    testing::EngineFixture f;
    AssetLibrary library(source(), built(), f.engine.log);
    // Has to come before the load: sprite names are turned into pointers while the fields are
    // decoded, and without a library the load is refused, as the cases in the next test show.
    f.engine.provide<AssetLibrary>(&library);
    auto loaded = load_scene_text(R"({"objects": [{"name": "N", "components": [
        {"type": "SpriteRenderer", "sprite": "Nail", "color": [1, 0, 0, 0.5], "flip_x": true,
         "sorting_layer": 2, "sorting_order": 3, "mask_interaction": "inside", "mask": "N"},
        {"type": "SpriteMask", "sprite": "Nail", "alpha_cutoff": 0.5},
        {"type": "AssetTextureProbe", "shape": "Nail"}]}]})",
                                  "t.json", 0, f.engine);
    ASSERT_EQ(loaded.error, "");
    Object* n = loaded.scene->find("N");
    auto* r = n->get<SpriteRenderer>();
    EXPECT_EQ(r->sprite, library.sprite("Nail"));
    EXPECT_EQ(r->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(r->flip_x);
    EXPECT_EQ(r->sorting_layer, 2);
    EXPECT_EQ(r->sorting_order, 3);
    EXPECT_EQ(r->mask_interaction, MaskInteraction::VisibleInsideMask);
    // A mask is given by the name of its object. Here that is the renderer's own object, which
    // carries a SpriteMask as well.
    EXPECT_EQ(r->mask.get(), n);
    EXPECT_EQ(n->get<SpriteMask>()->alpha_cutoff, 0.5f);
    EXPECT_EQ(n->get<AssetTextureProbe>()->shape, library.sprite("Nail")->texture);
}

TEST(AssetFields, RefuseWhatTheyCannotDecode) {
    struct Case {
        const char* component;
        const char* why;
    };
    // None of these has a library to ask. The first fails for that reason alone; the second is
    // refused for its type instead, so the kind of value is checked before the library is needed.
    const Case cases[] = {
        {R"({"type": "SpriteRenderer", "sprite": "Nail"})",
         "SpriteRenderer.sprite: no asset library"},
        {R"({"type": "SpriteRenderer", "sprite": 3})",
         "SpriteRenderer.sprite: expected a sprite name"},
        {R"({"type": "SpriteRenderer", "mask_interaction": "within"})",
         R"(SpriteRenderer.mask_interaction: expected "none", "inside" or "outside")"},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, so that one refused load leaves nothing behind for the
        // next.
        testing::EngineFixture f;
        auto loaded = load_scene_text(
            std::string(R"({"objects": [{"name": "N", "components": [)") + c.component + "]}]}",
            "t.json", 0, f.engine);
        EXPECT_NE(loaded.error.find(c.why), std::string::npos) << loaded.error;
    }
}

TEST_F(AssetFolders, PicturesReadAheadAreTheOnesDrawnUntilTheFirstSceneChange) {
    write_sprite("Dot", Image{2, 1, {255, 128, 0, 128, 10, 20, 30, 255}});
    write_sprite("Grown", Image{1, 1, {1, 2, 3, 255}});
    write_sprite("Later", Image{1, 1, {1, 2, 3, 255}});
    AssetLibrary library(source(), built(), log_);
    // The four names meet four fates: Dot is taken as read, Grown no longer fits its file, Later
    // is not asked for before the scene changes, and No_Such_Picture has no file.
    library.read_ahead({"Dot", "No_Such_Picture", "Grown", "Later"}, 2);

    // Rewritten after the reading, at another size: read again, not taken stale.
    write_sprite("Grown", Image{2, 1, {4, 5, 6, 255, 7, 8, 9, 255}});
    const Texture* grown = library.sprite("Grown", "title")->texture;
    ASSERT_TRUE(grown->pixels_ready());
    EXPECT_EQ(grown->pixels, (std::vector<std::uint8_t>{4, 5, 6, 255, 7, 8, 9, 255}));

    const Texture* dot = library.sprite("Dot", "title")->texture;
    ASSERT_TRUE(dot->pixels_ready());
    EXPECT_EQ(dot->pixels, (std::vector<std::uint8_t>{128, 64, 0, 128, 10, 20, 30, 255}))
        << "premultiplied as if read when drawn";

    // What the first screen left untaken goes with it.
    library.keep_only_for("title");
    // The new picture has the same size as the old one, so a size check could not tell them apart.
    // Only dropping the early reading at the scene change makes 40, 50, 60 come out instead of 1,
    // 2, 3.
    write_sprite("Later", Image{1, 1, {40, 50, 60, 255}});
    const Texture* later = library.sprite("Later", "menu")->texture;
    ASSERT_TRUE(later->pixels_ready());
    EXPECT_EQ(later->pixels, (std::vector<std::uint8_t>{40, 50, 60, 255}));
    EXPECT_EQ(log_.lines().size(), 0u) << "a name with no picture is no error to read ahead";
}

// What the first frame did not take was read for nothing: it goes right
// after that frame, and a picture drawn later is read as it is then.
TEST_F(AssetFolders, PicturesReadAheadAndNotTakenGoWhenTheReadingAheadEnds) {
    write_sprite("Shown", Image{1, 1, {1, 2, 3, 255}});
    write_sprite("Hidden", Image{1, 1, {1, 2, 3, 255}});
    AssetLibrary library(source(), built(), log_);
    library.read_ahead({"Shown", "Hidden"}, 2);
    const Texture* shown = library.sprite("Shown", "title")->texture;
    // Naming Hidden does not take its picture; pixels_ready() would, and before the reading ahead
    // ends it is called for Shown alone.
    const Texture* hidden = library.sprite("Hidden", "title")->texture;
    ASSERT_TRUE(shown->pixels_ready());
    library.end_read_ahead();
    // Same size again, so pixels kept from the early reading would show up as 1, 2, 3.
    write_sprite("Hidden", Image{1, 1, {40, 50, 60, 255}});
    ASSERT_TRUE(hidden->pixels_ready());
    EXPECT_EQ(hidden->pixels, (std::vector<std::uint8_t>{40, 50, 60, 255}));
}

}  // namespace
}  // namespace lq
