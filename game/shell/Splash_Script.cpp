#include "game/shell/Splash_Script.h"

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/GameSettings.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"

namespace {
constexpr const char* kScript = "Splash_Script";
constexpr const char* kConsentKey = "consent";
}  // namespace

void Splash_Script::start() {
    if (engine().store().get_int(kConsentKey) != 1) return;
    hide_consent();
    LoadScene();
}

void Splash_Script::GiveConsent() {
    play_button_sound(engine(), kScript);
    LoadScene();
    hide_consent();
    engine().store().set_int(kConsentKey, 1);
}

void Splash_Script::policy() {
    play_button_sound(engine(), kScript);
    open_web_page(engine(), kScript, GameSettings::get(engine()).privacy_policy_url);
}

void Splash_Script::hide_consent() {
    if (lq::Object* panel = Consent.get())
        panel->set_active(false);
    else
        engine().log.line(std::string(kScript) + ": no object \"Consent\"");
}

void Splash_Script::LoadScene() {
    run(loading_bar::sequence(*this, kScript, loading_bar::kConsentSplashPause,
                              [this] { engine().scenes.load(engine().scenes.next_index()); }));
}

LQ_REGISTER(Splash_Script) {
    r.field("Consent", &Splash_Script::Consent)
        .op("GiveConsent", &Splash_Script::GiveConsent)
        .op("policy", &Splash_Script::policy);
}
