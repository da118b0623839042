/*
 * Runs the popup's visit as timed sequences. Starting draws a random delay, then one sequence
 * shows the dim, slides the popup in and swells the stars in turn; either button starts a second
 * one, in wait1, that takes it all away again. Both buttons check closing_ before anything else,
 * and it stays set until the exit has ended. The helpers only add tweens, so the waits between the
 * steps set the pace.
 */
#include "game/shell/Rateus_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"

namespace {
constexpr float kStarPulse = 1.2f;
constexpr float kStarSeconds = 0.2f;
}  // namespace

void Rateus_Script::start() {
    double delay = engine().random.range(kEarliest, kLatest);
    lq::Sequence popup;
    popup.wait(delay)
        .then([this] {
            if (lq::Object* d = dim.get()) d->set_active(true);
            fade_dim(kDimAlpha);
            slide_to(-4.5f, lq::Ease::OutBack);
        })
        .wait(0.3)
        .then([this] {
            play_sound(SceneLookup(*this), "PopUp_Sound");
            scale_star(1, kStarPulse);
        })
        .wait(kStarSeconds);
    // Each star settles back as the next one swells.
    for (int star = 2; star <= 5; ++star) {
        // For star 2, star 1 shrinks back to 1 while star 2 grows to 1.2. Star 1 swells 0.3
        // seconds after the popup starts in, star 5 at 0.3 + 4 * 0.2 = 1.1, and the last step
        // settles it at 1.3.
        popup.then([this, star] {
            scale_star(star - 1, 1);
            scale_star(star, kStarPulse);
        });
        popup.wait(kStarSeconds);
    }
    popup.then([this] { scale_star(5, 1); });
    run(std::move(popup));
}

void Rateus_Script::rate_btn() {
    if (closing_) return;
    play_sound(SceneLookup(*this), "Button_Sound1");
    open_web_page(SceneLookup(*this), GameSettings::get(engine()).rate_url);
    wait1();
}

void Rateus_Script::no_thanks() {
    if (closing_) return;
    play_sound(SceneLookup(*this), "Button_Sound2");
    wait1();
}

void Rateus_Script::wait1() {
    closing_ = true;
    run(lq::Sequence{}
            .wait(0.4)
            .then([this] {
                // Slide and fade both last 0.3 seconds, the same as the wait below, so the dim is
                // switched off only once they have had their time.
                slide_to(518.5f, lq::Ease::InBack);
                fade_dim(0);
            })
            .wait(0.3)
            .then([this] {
                // Away: the screen behind takes presses again.
                if (lq::Object* d = dim.get()) d->set_active(false);
                closing_ = false;
            }));
}

void Rateus_Script::fade_dim(float alpha) {
    if (lq::Object* d = dim.get()) engine().tweens.add(lq::tween::fade(*d, alpha).duration(0.3f));
}

void Rateus_Script::slide_to(float y, lq::Ease ease) {
    engine().tweens.add(move_local_keeping_z(object(), {0.5f, y}).duration(0.3f).ease(ease));
}

void Rateus_Script::scale_star(int number, float scale) {
    if (lq::Object* star = SceneLookup(*this).find("R_Star" + std::to_string(number)))
        engine().tweens.add(scale_keeping_z(*star, {scale, scale}).duration(kStarSeconds));
}

LQ_REGISTER(Rateus_Script) {
    r.field("dim", &Rateus_Script::dim)
        .op("rate_btn", &Rateus_Script::rate_btn)
        .op("no_thanks", &Rateus_Script::no_thanks);
}
