/*
 * Holds the player at the consent panel until consent is stored, then plays the loading bar into
 * the next scene. Both ways on, a stored consent at start and a press that reaches GiveConsent,
 * hide the panel and go through LoadScene.
 */
#include "game/shell/Splash_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameSettings.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"

void Splash_Script::start() {
    // Any value but 1 counts as no consent, and the panel stays as the scene has it.
    if (engine().store().get_int(store_key::kConsent) != 1) return;
    hide_consent();
    LoadScene();
}

void Splash_Script::GiveConsent() {
    play_button_sound(SceneLookup(*this));
    LoadScene();
    hide_consent();
    engine().store().set_int(store_key::kConsent, 1);
}

void Splash_Script::policy() {
    play_button_sound(SceneLookup(*this));
    open_web_page(SceneLookup(*this), GameSettings::get(engine()).privacy_policy_url);
}

void Splash_Script::hide_consent() {
    if (lq::Object* panel = Consent.get())
        panel->set_active(false);
    else
        SceneLookup(*this).log("no object \"Consent\"");
}

void Splash_Script::LoadScene() {
    // The scene change is handed over as a callback, so the next index is read when that runs, not
    // here.
    run(loading_bar::sequence(SceneLookup(*this), loading_bar::kConsentSplashPause,
                              [this] { engine().scenes.load(engine().scenes.next_index()); }));
}

LQ_REGISTER(Splash_Script) {
    r.field("Consent", &Splash_Script::Consent)
        .op("GiveConsent", &Splash_Script::GiveConsent)
        .op("policy", &Splash_Script::policy);
}
