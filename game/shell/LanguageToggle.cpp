/*
 * Answers a press on the language button: it plays the click, asks for the next code and switches
 * to it, logging a refused switch.
 */
#include "game/shell/LanguageToggle.h"

#include "engine/scene/registry.h"
#include "game/shell/LanguageSetting.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

void LanguageToggle::toggle() {
    play_button_sound(SceneLookup(*this));
    const std::string next = next_language(engine());
    if (!set_language(engine(), next))
        SceneLookup(*this).log("no strings for the language \"" + next + "\"");
}

LQ_REGISTER(LanguageToggle) {
    r.op("toggle", &LanguageToggle::toggle);
}
