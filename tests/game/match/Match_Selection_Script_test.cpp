/*
 * Checks how the level selection reads completed levels from the store, hands a chosen tile's
 * target to match play, and goes back. SelectionScreen adds an event system, the script and the
 * button sounds to the screen built by LevelScreen. The tests call open() before they read tiles,
 * and select a tile before calling the button handler, which takes no argument naming it.
 * GameManager carries the result to the next screen, so the tests read it after the change of
 * scene.
 */
#include "game/match/Match_Selection_Script.h"

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "tests/game/match/level_screen.h"

namespace {
using match_test::LevelScreen;
using match_test::SpriteSet;

// `events` is built from the engine in the base class, which is complete by then, and is provided
// to the engine before the script is added.
struct SelectionScreen : LevelScreen {
    lq::EventSystem events{engine};
    Match_Selection_Script* script;

    explicit SelectionScreen(SpriteSet& sprites,
                             const std::map<std::string, lq::StoreValue>& previous = {},
                             int level_no = 20)
        : LevelScreen(sprites, previous, match_test::Lists{}, level_no) {
        engine.provide<lq::EventSystem>(&events);
        script = &add("Selection").add<Match_Selection_Script>();
        for (int n = 1; n <= 3; ++n) add_sound("Button_Sound" + std::to_string(n));
    }
    // Child 7 is the tile's "Mark", after the hand, five nails and the caption, and its child 0 is
    // "Done". The template leaves Done active with its image disabled, so being active alone would
    // report every tile as marked.
    bool marked(int i) {
        lq::Object* mark = tile(i).child(7)->child(0);
        return mark->active_in_hierarchy() && mark->get<lq::UiImage>()->enabled();
    }
};

// Only a stored 1 counts: level 7 holds 2 and stays unmarked. Levels 20 and 21 hold 1 and have
// tiles here, but they stay unmarked too.
TEST(MatchSelection, MarksExactlyTheCompletedLevels) {
    SpriteSet sprites;
    std::map<std::string, lq::StoreValue> done = {{store_key::level(0), 1},
                                                  {store_key::level(5), 1},
                                                  {store_key::level(7), 2},
                                                  {store_key::level(20), 1},
                                                  {store_key::level(21), 1}};
    SelectionScreen s(sprites, done, 22);
    s.open();
    ASSERT_EQ(s.container->child_count(), 22u);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(s.marked(i), i == 0 || i == 5) << "tile " << i;
}

TEST(MatchSelection, TheFourthTileFillsTheWholeTarget) {
    SpriteSet sprites;
    SelectionScreen s(sprites);
    s.open();
    lq::Object& tile = s.tile(3);
    // The handler works on the event system's selected object, so this has to come before the
    // call.
    s.events.set_selected(&tile);
    s.script->match_selection_button();
    // The frame opens match play, and the selection screen goes with its
    // LevelCreater: read what the tile was drawn from first.
    // The tile shows previews; match play is handed the studio's names.
    const std::string hand = "hand-" + std::to_string(s.store->get_int(store_key::level_hand(3)));
    const std::string shape =
        "nail-thumb-" + std::to_string(s.store->get_int(store_key::level_nail_style(3)));
    // The tile must show the prefixed name, and after the frame GameManager must hold the same
    // name without the prefix.
    ASSERT_EQ(s.tile(3).child(0)->get<lq::UiImage>()->sprite_name(), "preview-" + hand);
    s.frame();

    const GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.current_level, "Level 4");
    EXPECT_EQ(game.current_level_name, store_key::level(3));
    EXPECT_EQ(game.hand_color, hand);
    EXPECT_EQ(game.nail_design, shape);
    // These arrays run from thumb to finger4, matching nails 1 to 5 in the store keys: k = 1
    // compares the thumb with nail 1, k = 5 compares finger4 with nail 5.
    const std::string* polish[] = {&game.thumb_nail_color, &game.finger1_nail_color,
                                   &game.finger2_nail_color, &game.finger3_nail_color,
                                   &game.finger4_nail_color};
    const std::string* pattern[] = {&game.thumb_pattern, &game.finger1_pattern,
                                    &game.finger2_pattern, &game.finger3_pattern,
                                    &game.finger4_pattern};
    const std::string* pattern_color[] = {&game.thumb_pattern_color, &game.finger1_pattern_color,
                                          &game.finger2_pattern_color, &game.finger3_pattern_color,
                                          &game.finger4_pattern_color};
    const std::string* sticker[] = {&game.thumb_sticker, &game.finger1_sticker,
                                    &game.finger2_sticker, &game.finger3_sticker,
                                    &game.finger4_sticker};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(*polish[k - 1], s.store->get_string(store_key::nail_color(3, k))) << k;
        EXPECT_EQ(*pattern[k - 1], s.store->get_string(store_key::nail_pattern(3, k))) << k;
        EXPECT_EQ(*pattern_color[k - 1], s.store->get_string(store_key::nail_pattern_color(3, k)))
            << k;
        EXPECT_EQ(*sticker[k - 1], s.store->get_string(store_key::nail_sticker(3, k))) << k;
        // The polish colour travels as text, so it must also parse back into a colour.
        EXPECT_TRUE(parse_color_text(*polish[k - 1]));
    }
    EXPECT_EQ(s.screen(), screen::kMatchPlay);
    // Any one of the three sounds may play, so only their sum is fixed.
    EXPECT_EQ(s.started("Button_Sound1") + s.started("Button_Sound2") + s.started("Button_Sound3"),
              1);
}

// The change is delayed: 0.15 s after the call the selection is still up, and by 0.25 s the
// loading screen has replaced it.
TEST(MatchSelection, BackGoesThroughTheLoadingScreenToTheModeSelection) {
    SpriteSet sprites;
    SelectionScreen s(sprites);
    s.open();
    s.script->back();
    s.run_for(0.15);
    EXPECT_EQ(s.screen(), screen::kMatchSelection);
    s.run_for(0.1);
    EXPECT_EQ(s.screen(), screen::kLoading);
    EXPECT_EQ(GameManager::Instance().scene_name, "selection");
}

}  // namespace
