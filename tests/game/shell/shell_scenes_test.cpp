// The front screens' scene files against what their scripts rely on: the
// names, child orders and starting poses, the bound operations, and that
// every picture and sound they name exists.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/binding.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shell/BgSoundScript.h"
#include "game/shell/GameKeys.h"
#include "game/shell/Rateus_Script.h"
#include "game/shell/Selection_Script.h"
#include "game/shell/Splash_Script.h"

namespace {

// The trailing slash lets a bare file name be appended, both when a scene is loaded and when the
// build table's paths are compared.
const std::string kScenes = std::string(LACQUER_ASSET_DIR) + "/scenes/";

// One scene file loaded on an engine of its own, without being opened or stepped. The members'
// order matters: assets is built with engine.log, and destruction runs backwards, so a scene still
// held here goes before the library and the engine. A failed load does not stop the constructor;
// it leaves its message in error, so a test checks error or scene before it reaches into the
// objects.
struct LoadedScene {
    lq::Engine engine;
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    std::unique_ptr<lq::Scene> scene;
    std::string error;

    LoadedScene(const std::string& file, int index) {
        engine.log.set_echo(false);
        // The library is provided before the file is read, so that it is already there for
        // whatever the load creates.
        engine.provide<lq::AssetLibrary>(&assets);
        auto result = lq::load_scene_file(kScenes + file, index, engine);
        scene = std::move(result.scene);
        error = result.error;
    }
    // Null means either that the load failed or that no object has the name. Once a test has moved
    // scene into the engine this finds nothing more, and the lookups go through engine.find
    // instead.
    lq::Object* find(const std::string& name) const { return scene ? scene->find(name) : nullptr; }
    // Gathers the labels of every binding on every component that can hold bindings, whatever its
    // type. Being a set, it tells whether an operation is bound at all, not how many buttons share
    // it. The scene must have loaded.
    std::set<std::string> bound_ops() const {
        std::set<std::string> ops;
        scene->for_each([&](lq::Object& o) {
            for (auto& c : o.components())
                if (auto* b = dynamic_cast<lq::Bindable*>(c.get()))
                    for (const lq::Binding& binding : b->bindings()) ops.insert(binding.label);
        });
        return ops;
    }
    // Finds components by dynamic_cast, so T may also be a base class. Nothing is merged: two
    // components on one object give two entries, which is why the tests can use the size as a
    // count. The pointers are borrowed from the scene and last as long as it does.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        scene->for_each([&](lq::Object& o) {
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        });
        return found;
    }
};

// The least a screen must hold. Each entry of names has to occur exactly once and each entry of
// ops has to be bound at least once; further objects and bindings do not fail the test.
struct ScreenCase {
    const char* file;
    int index;
    std::vector<const char*> names;
    std::vector<const char*> ops;
};

// Three tests walk this table: the load test, the build table test and the music test. A new front
// screen added here is therefore also expected at its index in build.json and, unless that index
// is 0, to be without music.
const ScreenCase kScreens[] = {
    {"title.json", screen::kTitleSplash, {"Title", "Sound"}, {}},
    {"consent.json",
     screen::kConsentSplash,
     {"Consent", "DepthMask", "Dot1", "Dot2", "Dot3", "Button_Sound1", "Button_Sound2",
      "Button_Sound3"},
     {"Splash_Script.GiveConsent", "Splash_Script.policy"}},
    {"menu.json",
     screen::kMainMenu,
     {"Title", "Play_Button_Contain", "More", "Rate", "Privacy", "Button_Sound1", "Button_Sound2",
      "Button_Sound3"},
     {"MainMenu_Script._play", "MainMenu_Script._more", "MainMenu_Script._rate",
      "MainMenu_Script._privacy", "Helper.PlayParticle"}},
    {"loading.json", screen::kLoading, {"DepthMask", "Dot1", "Dot2", "Dot3"}, {}},
    {"selection.json",
     screen::kModeSelection,
     {"Star_Panel", "Congrats", "R_Star1", "R_Star2", "R_Star3", "R_Star4", "R_Star5",
      "Button_Sound1", "Button_Sound2", "Button_Sound3", "PopUp_Sound"},
     {"Selection_Script._match", "Selection_Script._free", "Selection_Script.home",
      "Selection_Script.more", "Rateus_Script.rate_btn", "Rateus_Script.no_thanks"}},
};

TEST(ShellScenes, EachLoadsWithEveryNamedObjectAndBoundOperation) {
    for (const ScreenCase& c : kScreens) {
        LoadedScene s(c.file, c.index);
        ASSERT_EQ(s.error, "") << c.file;
        // A load can succeed and still have logged something, so each logged line counts as a
        // failure of its own even when error is empty.
        for (const std::string& line : s.engine.log.lines())
            ADD_FAILURE() << c.file << " logged: " << line;
        // Counting with find_all also catches duplicates: with two objects of one name, a plain
        // find would return one of them and hide the other.
        for (const char* name : c.names) {
            EXPECT_EQ(s.scene->find_all(name).size(), 1u)
                << c.file << ": exactly one \"" << name << "\"";
        }
        std::set<std::string> ops = s.bound_ops();
        for (const char* op : c.ops)
            EXPECT_EQ(ops.count(op), 1u) << c.file << ": nothing bound to " << op;
        // The clip is looked up the way it is written in the scene file; an empty path from the
        // library is the sign that no sound of that name was found.
        for (lq::AudioSource* source : s.all<lq::AudioSource>())
            EXPECT_NE(s.assets.sound_path(source->clip), "")
                << c.file << ": no sound " << source->clip;
    }
}

TEST(ShellScenes, PlayBurstsSparklesFromBehindTheButtonAsItIsPressed) {
    LoadedScene menu("menu.json", screen::kMainMenu);
    ASSERT_EQ(menu.error, "");
    // Opening moves the scene out of the fixture into the engine, so every lookup below goes
    // through menu.engine.
    menu.engine.open_scene(std::move(menu.scene));
    // One frame runs before the check, so that a burst which started by itself on the first frame
    // would be noticed and not mistaken for one set off by the press.
    menu.engine.step(1.0 / 60);
    auto* burst = menu.engine.find("Play_Burst")->get<lq::ParticleSystem>();
    EXPECT_FALSE(burst->is_playing());
    // The button's bindings are called directly, in their order, without a pointer. This covers
    // what a press sets off, not whether the button can be hit.
    for (const lq::Binding& b : menu.engine.find("Play_Button")->get<lq::Button>()->on_click) b();
    EXPECT_TRUE(burst->is_playing());
    // The lower sorting order is drawn first, so the sparkles come out from behind the button and
    // do not cover it.
    EXPECT_LT(burst->sorting_order,
              menu.engine.find("Play_Button")->get<lq::SpriteRenderer>()->sorting_order);
}

TEST(ShellScenes, TheBuildTableHoldsTheFrontScreensAtTheirIndices) {
    lq::SceneManager scenes;
    lq::Log log;
    log.set_echo(false);
    ASSERT_TRUE(scenes.load_build_table(kScenes + "build.json", log));
    // Nine entries are the indices 0 to 8; the size is asserted first because the loop below looks
    // paths up by index.
    ASSERT_GE(scenes.build_table().size(), 9u);
    for (const ScreenCase& c : kScreens) EXPECT_EQ(scenes.path_of(c.index), kScenes + c.file);
    EXPECT_EQ(scenes.fallback(), screen::kMainMenu) << "a screen that cannot open leads home";
}

// The music is kept across loads, so only a screen that is never opened
// twice may carry it.
TEST(ShellScenes, OnlyTheTitleSplashCarriesTheMusic) {
    for (const ScreenCase& c : kScreens) {
        LoadedScene s(c.file, c.index);
        ASSERT_TRUE(s.scene) << s.error;
        // Either sign is enough: an object named "Sound" or the script on an object of any other
        // name. A menu with the script on a renamed object would still fail here.
        bool music = s.scene->find("Sound") != nullptr || !s.all<BgSoundScript>().empty();
        EXPECT_EQ(music, c.index == 0) << c.file;
    }
    LoadedScene title("title.json", 0);
    auto* music = title.find("Sound")->get<lq::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->clip, "Music_Salon");
    EXPECT_NE(title.find("Sound")->get<BgSoundScript>(), nullptr);
}

// These are the starting values the title's entrance grows and fades from; a title saved at full
// size or opaque would be visible from the first frame.
TEST(ShellScenes, TheTitleStartsSmallAndTransparent) {
    LoadedScene s("title.json", screen::kTitleSplash);
    lq::Object* title = s.find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->transform().local_scale().x, 0.5f);
    EXPECT_EQ(title->get<lq::SpriteRenderer>()->tint.a, 0);
}

// Sliding things start where the player cannot see them.
TEST(ShellScenes, EverythingThatSlidesInStartsOffScreen) {
    // Checks an object and everything below it. The view is 6 units high and 16:9 wide, so its
    // edges lie at y = 3 and -3 and at x = 16/3 and -16/3, about 5.33. A sprite must lie wholly
    // beyond one edge: bounds from y 3.1 to 4 pass, from 2.9 to 4 they do not. An object without a
    // sprite passes by itself and leaves the answer to its children. The lambda is held in a
    // std::function because it calls itself by name.
    std::function<bool(const lq::Object&)> world_off_screen = [&](const lq::Object& o) {
        if (auto* sprite = o.get<lq::SpriteRenderer>()) {
            lq::Rect r = sprite->world_bounds();
            if (!(r.min.y > 3 || r.max.y < -3 || r.min.x > 16.0f / 3 || r.max.x < -16.0f / 3))
                return false;
        }
        for (const auto& child : o.children())
            if (!world_off_screen(*child)) return false;
        return true;
    };
    LoadedScene menu("menu.json", 2);
    for (const char* name : {"Title", "Play_Button_Contain", "More", "Rate", "Privacy"})
        EXPECT_TRUE(world_off_screen(*menu.find(name))) << name;

    LoadedScene selection("selection.json", 5);
    struct Slide {
        const char* name;
        float shown_y;
    };
    // These two are canvas images, so they are measured in canvas units from the centre. At 120
    // units to a world unit the top edge is 3 * 120 = 360. For example, an image reaching 300 up
    // and down at scale 1 has to wait above y = 660, and shown at -4.5 its top is at 295.5, inside
    // the view.
    for (const Slide& slide : {Slide{"Congrats", -14.5f}, Slide{"Rate_Popup", -4.5f}}) {
        lq::Object* o = selection.find(slide.name);
        ASSERT_NE(o, nullptr) << slide.name;
        lq::UiImage* image = o->get<lq::UiImage>();
        ASSERT_NE(image, nullptr) << slide.name;
        // Canvas units: the canvas's own scale is set only when it wakes.
        float scale = o->transform().local_scale().y;
        lq::Rect r = image->local_rect();
        lq::Vec3 at = o->transform().local_position();
        EXPECT_GT(at.y + r.min.y * scale, 360)
            << slide.name << " shows at the top edge before it slides in";
        EXPECT_LT(slide.shown_y + r.max.y * scale, 360) << slide.name << " is cut off when shown";
        EXPECT_FLOAT_EQ(at.x, 0.5f) << slide.name;
    }
}

TEST(ShellScenes, TheModeSelectionHasItsStarsBannerTextAndPopup) {
    LoadedScene s("selection.json", screen::kModeSelection);
    lq::Object* panel = s.find("Star_Panel");
    ASSERT_NE(panel, nullptr);
    // The count is asserted before the loop, which takes one child per level by its index. More
    // children than levels are allowed.
    ASSERT_GE(panel->child_count(), std::size_t{kLevelCount});
    for (std::size_t i = 0; i < kLevelCount; ++i) {
        // The lit picture is the first child of each star. It is reached by position, not by name,
        // so reordering the children in the scene file breaks this even when nothing is missing.
        lq::Object* lit = panel->child(i)->child(0);
        ASSERT_NE(lit, nullptr) << "star " << i;
        auto* renderer = lit->get<lq::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << "star " << i;
        EXPECT_FALSE(renderer->enabled()) << "star " << i << " is lit before any level";
    }
    lq::Object* banner = s.find("Congrats");
    // The third child is the one that must carry the text; another child put in front of it would
    // shift it out of place.
    ASSERT_NE(banner->child(2), nullptr);
    EXPECT_NE(banner->child(2)->get<lq::Text>(), nullptr);
    auto scripts = s.all<Selection_Script>();
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_FALSE(scripts[0]->nail_name.empty());
    auto popups = s.all<Rateus_Script>();
    ASSERT_EQ(popups.size(), 1u);
    // Comparing addresses shows that the script sits on the popup itself and not on a parent or a
    // child of it.
    EXPECT_EQ(&popups[0]->object(), s.find("Rate_Popup"));
}

TEST(ShellScenes, TheConsentPanelIsTheOneTheSplashHides) {
    LoadedScene s("consent.json", screen::kConsentSplash);
    auto scripts = s.all<Splash_Script>();
    ASSERT_EQ(scripts.size(), 1u);
    // The reference saved in the scene file must have been resolved to this very object; a
    // same-named object elsewhere would not do.
    EXPECT_EQ(scripts[0]->Consent.get(), s.find("Consent"));
    EXPECT_TRUE(s.find("Consent")->active_self());
}

// Once landed, the three small buttons of the main menu sit centred along
// the bottom, each with its label under it and clear of the screen's edge.
TEST(ShellScenes, TheMainMenuBottomRowIsCentredAndLabelled) {
    LoadedScene menu("menu.json", screen::kMainMenu);
    ASSERT_NE(menu.scene, nullptr) << menu.error;
    const char* row[] = {"More", "Rate", "Privacy"};
    // These are local x positions under the buttons' parent, and their middle is about 2.4, not 0.
    // Centring is therefore judged from the world bounds further down, which include the parent's
    // offset.
    const float landed_x[] = {0.9f, 2.43f, 3.93f};
    // The two start at opposite extremes, so the first button sets both and the others can only
    // widen the span.
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < 3; ++i) {
        lq::Object* button = menu.find(row[i]);
        ASSERT_NE(button, nullptr) << row[i];
        button->transform().set_local_position({landed_x[i], -2.69f, 0});
        lq::Rect r = button->get<lq::SpriteRenderer>()->world_bounds();
        left = std::min(left, r.min.x);
        right = std::max(right, r.max.x);
        // The view ends at y = -3. The picture has to stay above -2.7, and the label's position
        // has to fall between -2.85 and the picture's lower edge.
        EXPECT_GT(r.min.y, -3 + 0.3f) << row[i] << " leaves room for its label";
        lq::Object* label = button->find_child("Label");
        ASSERT_NE(label, nullptr) << row[i];
        auto* text = label->get<lq::Text>();
        ASSERT_NE(text, nullptr) << row[i];
        EXPECT_FALSE(text->text.empty()) << row[i];
        EXPECT_GT(label->transform().position().y, -3 + 0.15f) << row[i];
        EXPECT_LT(label->transform().position().y, r.min.y) << row[i];
    }
    // A centred row reaches equally far to both sides: from -2.10 to 2.12 the two differ by 0.02
    // and pass, from -2.10 to 2.20 they differ by 0.10 and fail.
    EXPECT_NEAR(left, -right, 0.05f) << "the row is centred on the screen";
}

// The notice of a screen that could not be opened, at its longest, sits in
// the band above the landed title, clear of the sound button and inside the
// view, so it hides nothing the player taps.
TEST(ShellScenes, TheFailedLoadNoticeFitsAboveTheTitle) {
    LoadedScene menu("menu.json", screen::kMainMenu);
    ASSERT_NE(menu.scene, nullptr) << menu.error;
    // A real rasterizer is provided before the scene opens, because rendered_size is only worth
    // checking against letters that are actually measured.
    lq::SdlTextRasterizer rasterizer{menu.engine.log};
    menu.engine.provide<lq::TextRasterizer>(&rasterizer);
    menu.engine.open_scene(std::move(menu.scene));
    lq::Object* notice = menu.engine.find("Load_Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->active_self()) << "shown only after a failed load";
    notice->set_active(true);
    auto* text = notice->get<lq::Text>();
    ASSERT_NE(text, nullptr);
    text->text =
        "Sorry, that screen could not be opened (match_select.json). Reinstalling the "
        "game should mend it.";
    // Canvas units: 120 to a world unit.
    const lq::Vec2 size = text->rendered_size() * (1.0f / 120);
    // The lower limits keep the checks below honest: a text that measured nothing, or stayed on
    // one line, would fit anywhere.
    ASSERT_GT(size.x, 4.0f) << "drawn at its size";
    ASSERT_GT(size.y, 0.5f) << "on two lines";
    // The box is laid out evenly around the object's position, so it stands for a text that is
    // centred on that point both ways.
    const lq::Vec3 at = notice->transform().position();
    const lq::Rect box{{at.x - size.x / 2, at.y - size.y / 2},
                       {at.x + size.x / 2, at.y + size.y / 2}};
    EXPECT_LT(box.max.y, 3.0f) << "inside the view";
    EXPECT_GT(box.min.x, -16.0f / 3) << "inside the view";

    lq::Object* title = menu.engine.find("Title");
    // The title is put by hand where it lands, since no frames are played here to slide it in.
    title->transform().set_local_position({-0.26f, 0.96f, 0});
    const lq::Rect drawn = title->get<lq::SpriteRenderer>()->world_bounds();
    // The notice may dip at most 0.35 into the title's bounds: with the title's top at 2, the
    // notice's lower edge must stay above 1.65.
    EXPECT_GT(box.min.y, drawn.max.y - 0.35f) << "over at most the title's top sparkle";
    const lq::Rect sound =
        menu.engine.find("Sound_Button")->get<lq::SpriteRenderer>()->world_bounds();
    EXPECT_LT(box.max.x, sound.min.x) << "clear of the sound button";
}

// The card subtitles fit inside the cards' text band with a margin, at the
// size the text is drawn.
TEST(ShellScenes, ModeCardSubtitlesFitTheirCards) {
    LoadedScene selection("selection.json", screen::kModeSelection);
    ASSERT_NE(selection.scene, nullptr) << selection.error;
    lq::SdlTextRasterizer rasterizer{selection.engine.log};
    selection.engine.provide<lq::TextRasterizer>(&rasterizer);
    selection.engine.open_scene(std::move(selection.scene));
    for (const char* card : {"Match_Button", "Free_Button"}) {
        lq::Object* button = selection.engine.find(card);
        ASSERT_NE(button, nullptr) << card;
        // Both widths are read after the scene has opened, when the canvas has its scale. Twelve
        // per cent goes to the two edges, leaving 0.88 of the card; the limit of 0.86 keeps a
        // little air besides. On a card 400 wide a line must be narrower than 344.
        float card_width = button->get<lq::UiImage>()->drawn_size().x;
        for (const char* line : {"Title", "Subtitle"}) {
            auto* text = button->find_child(line)->get<lq::Text>();
            ASSERT_NE(text, nullptr) << card << "/" << line;
            // The card's outline and white rim take about 6 % of each side.
            EXPECT_LT(text->rendered_size().x, card_width * 0.86f) << card << "/" << line;
        }
    }
}

// The loading dots show through a window beside the word "Loading": each is
// wholly hidden where it waits and wholly shown, with room to spare, where
// it lands, so no dot is ever left as a clipped sliver.
TEST(ShellScenes, LoadingDotsAreWholeWhereTheyRestAndHiddenWhereTheyWait) {
    // Local x positions of the three dots at rest, in the order Dot1 to Dot3; y is 0 for each.
    const float landed[] = {0.498f, 0.729f, 0.952f};
    for (const char* file : {"consent.json", "loading.json"}) {
        LoadedScene s(file, 1);
        ASSERT_NE(s.scene, nullptr) << s.error;
        lq::Rect window = s.find("Dot_Window")->get<lq::SpriteMask>()->world_bounds();
        for (int i = 0; i < 3; ++i) {
            std::string name = "Dot" + std::to_string(i + 1);
            lq::Object* dot = s.find(name);
            lq::Rect waits = dot->get<lq::SpriteRenderer>()->world_bounds();
            // Waiting dots stand to the left of the window. Touching its edge is allowed, as
            // nothing of the dot is inside yet.
            EXPECT_LE(waits.max.x, window.min.x) << file << " " << name << " peeks out";
            // The dot is moved straight to its landing place, so its bounds there are known
            // without playing the animation.
            dot->transform().set_local_position({landed[i], 0, 0});
            lq::Rect rests = dot->get<lq::SpriteRenderer>()->world_bounds();
            const float margin = 0.03f;
            EXPECT_GT(rests.min.x, window.min.x + margin) << file << " " << name;
            EXPECT_LT(rests.max.x, window.max.x - margin) << file << " " << name;
            EXPECT_GT(rests.min.y, window.min.y + margin) << file << " " << name;
            EXPECT_LT(rests.max.y, window.max.y - margin) << file << " " << name;
        }
    }
}

}  // namespace
