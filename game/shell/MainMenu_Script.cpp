/*
 * Slides the menu's pieces into place one after another and answers its buttons. Starting first
 * reports a screen that failed to open, then walks kEntrances, where a row gives an object, its
 * resting place and the wait before the next row. Three buttons open a page whose address comes
 * from the settings, while Play leaves its destination in the GameManager before the scene
 * changes.
 */
#include "game/shell/MainMenu_Script.h"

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

namespace {
constexpr float kSlideSeconds = 0.3f;

// then_wait counts from the start of this slide, not from its end. With slides of 0.3 seconds, a
// wait of 0.3 brings the next piece as this one lands, and 0.15 brings it halfway through. More
// thus starts at 0.5 + 0.3 + 0.3 = 1.1 seconds, Rate at 1.25 and Privacy at 1.4.
struct Entrance {
    const char* name;
    float x, y;
    lq::Ease ease;
    double then_wait;
};

// In order of appearance; the last one ends the sequence.
constexpr Entrance kEntrances[] = {
    {"Title", -0.26f, 0.96f, lq::Ease::OutBack, 0.3},
    {"Play_Button_Contain", -0.1f, -0.85f, lq::Ease::OutQuad, 0.3},
    {"More", 0.9f, -2.69f, lq::Ease::OutQuad, 0.15},
    {"Rate", 2.43f, -2.69f, lq::Ease::OutQuad, 0.15},
    {"Privacy", 3.93f, -2.69f, lq::Ease::OutQuad, 0},
};
}  // namespace

void MainMenu_Script::start() {
    tell_of_failed_load();
    lq::Sequence entrance;
    entrance.wait(0.5);
    for (const Entrance& e : kEntrances) {
        // The row is captured by value and the object is looked up when its turn comes; a missing
        // one is logged and the rest still slide in.
        entrance.then([this, e] {
            if (lq::Object* object = SceneLookup(*this).find(e.name))
                engine().tweens.add(
                    move_local_keeping_z(*object, {e.x, e.y}).duration(kSlideSeconds).ease(e.ease));
        });
        if (e.then_wait > 0) entrance.wait(e.then_wait);
    }
    run(std::move(entrance));
}

void MainMenu_Script::tell_of_failed_load() {
    auto failure = engine().scenes.take_failure();
    if (!failure) return;
    const SceneLookup scene(*this);
    lq::Object* notice = scene.find("Load_Notice");
    auto* text = scene.component<lq::Text>(notice, "Text");
    // A text found here also proves that notice is not null, since a null object gives a null
    // component; the steps below use notice without a check.
    if (!text) return;
    text->text = failure->file.empty()
                     ? lq::tr(engine(), {"menu.screen_failed",
                                         "Sorry, that screen could not be opened. "
                                         "Reinstalling the game should mend it."})
                     : lq::tr(engine(),
                              {"menu.screen_failed_file",
                               "Sorry, that screen could not be opened ({file}). "
                               "Reinstalling the game should mend it."},
                              {{"file", failure->file}});
    notice->set_active(true);
    run(lq::Sequence{}.wait(kNoticeSeconds).then([notice] { notice->set_active(false); }));
}

void MainMenu_Script::_play() {
    play_button_sound(SceneLookup(*this));
    run(lq::Sequence{}.wait(0.3).then([this] {
        GameManager::Instance().scene_name = destination::kSpa;
        engine().scenes.load(engine().scenes.next_index());
    }));
}

void MainMenu_Script::_more() {
    play_button_sound(SceneLookup(*this));
    open_web_page(SceneLookup(*this), GameSettings::get(engine()).more_games_url);
}

void MainMenu_Script::_rate() {
    play_button_sound(SceneLookup(*this));
    open_web_page(SceneLookup(*this), GameSettings::get(engine()).rate_url);
}

void MainMenu_Script::_privacy() {
    play_button_sound(SceneLookup(*this));
    open_web_page(SceneLookup(*this), GameSettings::get(engine()).privacy_policy_url);
}

LQ_REGISTER(MainMenu_Script) {
    r.op("_play", &MainMenu_Script::_play)
        .op("_more", &MainMenu_Script::_more)
        .op("_rate", &MainMenu_Script::_rate)
        .op("_privacy", &MainMenu_Script::_privacy);
}
