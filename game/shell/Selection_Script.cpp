#include "game/shell/Selection_Script.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"

namespace {
constexpr const char* kScript = "Selection_Script";
constexpr int kLoadingScreen = 3;
constexpr int kConsentSplash = 1;
}  // namespace

void Selection_Script::start() {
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
    lq::Object* panel = find_object(engine(), kScript, "Star_Panel");
    if (!panel) return;
    for (int i = 0; i < kLevelCount; ++i) {
        if (engine().store().get_int("Level" + std::to_string(i)) != 1) continue;
        lq::Object* slot = child_of(engine(), kScript, *panel, i);
        lq::Object* star = slot ? child_of(engine(), kScript, *slot, 0) : nullptr;
        if (!star) continue;
        if (auto* renderer =
                component_of<lq::SpriteRenderer>(engine(), kScript, *star, "SpriteRenderer"))
            renderer->set_enabled(true);
    }
}

void Selection_Script::pick_banner_text() {
    lq::Object* banner = find_object(engine(), kScript, "Congrats");
    lq::Object* label = banner ? child_of(engine(), kScript, *banner, 2) : nullptr;
    if (!label) return;
    auto* text = component_of<lq::Text>(engine(), kScript, *label, "Text");
    if (!text) return;
    if (nail_name.empty()) {
        engine().log.line(std::string(kScript) + ": nail_name is empty");
        return;
    }
    text->text = nail_name[engine().random.below(static_cast<int>(nail_name.size()))];
}

void Selection_Script::move_banner(float y, lq::Ease ease) {
    lq::Object* banner = find_object(engine(), kScript, "Congrats");
    if (!banner) return;
    float z = banner->transform().local_position().z;
    engine().tweens.add(lq::tween::move_local(*banner, {0.5f, y, z}).duration(0.3f).ease(ease));
}

void Selection_Script::_match() {
    play_button_sound(engine(), kScript);
    run(lq::Sequence{}.wait(0.3).then([this] {
        GameManager& game = GameManager::Instance();
        game.select_show = false;
        game.mode = "Match";
        game.scene_name = "match_Select";
        engine().scenes.load(kLoadingScreen);
    }));
}

void Selection_Script::_free() {
    play_button_sound(engine(), kScript);
    run(lq::Sequence{}.wait(0.3).then([this] {
        GameManager& game = GameManager::Instance();
        game.mode = "Free";
        game.scene_name = "free_select";
        engine().scenes.load(kLoadingScreen);
    }));
}

void Selection_Script::home() {
    play_button_sound(engine(), kScript);
    run(lq::Sequence{}.wait(0.3).then([this] { engine().scenes.load(kConsentSplash); }));
}

void Selection_Script::more() {
    play_button_sound(engine(), kScript);
    open_web_page(engine(), kScript, GameSettings::get(engine()).more_games_url);
}

LQ_REGISTER(Selection_Script) {
    r.field("nail_name", &Selection_Script::nail_name)
        .op("_match", &Selection_Script::_match)
        .op("_free", &Selection_Script::_free)
        .op("home", &Selection_Script::home)
        .op("more", &Selection_Script::more);
}
