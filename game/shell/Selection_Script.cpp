/*
 * Shows what the player has won, then leads on to the chosen mode. Starting lights the stars from
 * the store and fills in the banner's text half a second before the banner can move, so the praise
 * is in place when it drops in. The mode buttons leave their choice in the GameManager and go to
 * the loading screen 0.3 seconds after the press.
 */
#include "game/shell/Selection_Script.h"

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"

void Selection_Script::start() {
    // The step that returns select_show gates the banner moves after it; the stars and the text do
    // not depend on it. The banner drops to -14.5, and 2 seconds after that move began it goes
    // back to 577.5. As the move takes 0.3 seconds, it rests for about 1.7.
    run(lq::Sequence{}
            .then([this] {
                light_stars();
                pick_banner_text();
            })
            .wait(0.5)
            .then([] { return GameManager::Instance().select_show; })
            .then([this] { move_banner(-14.5f, lq::Ease::OutBounce); })
            .wait(2)
            .then([this] { move_banner(577.5f, lq::Ease::InBounce); }));
}

void Selection_Script::light_stars() {
    lq::Object* panel = SceneLookup(*this).find("Star_Panel");
    if (!panel) return;
    for (int i = 0; i < kLevelCount; ++i) {
        // Only a stored 1 lights a star. Nothing here switches one off, so the star of an
        // unfinished level stays as the scene has it.
        if (engine().store().get_int(store_key::level(i)) != 1) continue;
        // Level i belongs to the panel's child i, and the star's picture is on that child's first
        // child; reordering them in the scene would light the wrong star.
        lq::Object* star = SceneLookup(*this).child(SceneLookup(*this).child(panel, i), 0);
        if (auto* renderer =
                SceneLookup(*this).component<lq::SpriteRenderer>(star, "SpriteRenderer"))
            renderer->set_enabled(true);
    }
}

void Selection_Script::pick_banner_text() {
    auto* text = SceneLookup(*this).component<lq::Text>(
        SceneLookup(*this).child(SceneLookup(*this).find("Congrats"), 2), "Text");
    if (!text) return;
    // An empty list has no index to draw, so the text the scene holds is left as it is.
    if (nail_name.empty()) {
        SceneLookup(*this).log("nail_name is empty");
        return;
    }
    const int pick = engine().random.below(static_cast<int>(nail_name.size()));
    // The scene's list is the English; its words in other languages sit
    // under the praise's place in it.
    const std::string key = praise_key(pick);
    text->say({key.c_str(), nail_name[static_cast<std::size_t>(pick)].c_str()});
}

void Selection_Script::move_banner(float y, lq::Ease ease) {
    if (lq::Object* banner = SceneLookup(*this).find("Congrats"))
        engine().tweens.add(move_local_keeping_z(*banner, {0.5f, y}).duration(0.3f).ease(ease));
}

void Selection_Script::_match() {
    play_button_sound(SceneLookup(*this));
    run(lq::Sequence{}.wait(0.3).then([this] {
        GameManager& game = GameManager::Instance();
        // Clearing this keeps the banner away on the next visit unless it is set again; _free
        // leaves it alone.
        game.select_show = false;
        game.mode = design_mode::kMatch;
        game.scene_name = destination::kMatchSelect;
        engine().scenes.load(screen::kLoading);
    }));
}

void Selection_Script::_free() {
    play_button_sound(SceneLookup(*this));
    run(lq::Sequence{}.wait(0.3).then([this] {
        GameManager& game = GameManager::Instance();
        game.mode = design_mode::kFree;
        game.scene_name = destination::kFreeSelect;
        engine().scenes.load(screen::kLoading);
    }));
}

void Selection_Script::home() {
    play_button_sound(SceneLookup(*this));
    run(lq::Sequence{}.wait(0.3).then([this] { engine().scenes.load(screen::kConsentSplash); }));
}

void Selection_Script::more() {
    play_button_sound(SceneLookup(*this));
    open_web_page(SceneLookup(*this), GameSettings::get(engine()).more_games_url);
}

LQ_REGISTER(Selection_Script) {
    r.field("nail_name", &Selection_Script::nail_name)
        .op("_match", &Selection_Script::_match)
        .op("_free", &Selection_Script::_free)
        .op("home", &Selection_Script::home)
        .op("more", &Selection_Script::more);
}
