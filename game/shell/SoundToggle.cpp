/*
 * Switches the game's sound and keeps the button's picture in step with it. The stored choice is
 * the only state: toggle reads it, stores its opposite and then has show_state read it again, so
 * the picture must be refreshed after the choice is stored.
 */
#include "game/shell/SoundToggle.h"

#include "engine/assets/asset_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_image.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/SoundSetting.h"

void SoundToggle::start() {
    apply_sound_setting(engine());
    show_state();
}

void SoundToggle::toggle() {
    bool on = !sound_on(engine());
    set_sound_on(engine(), on);
    // Turning the sound on answers with a click; turning it off is silent.
    if (on) play_button_sound(SceneLookup(*this));
    show_state();
}

void SoundToggle::show_state() {
    auto* assets = engine().service<lq::AssetLibrary>();
    if (!assets) return;
    const lq::Sprite* sprite = assets->sprite(sound_on(engine()) ? kOnSprite : kOffSprite);
    // A UiImage is tried first; a SpriteRenderer is used only when there is none.
    if (auto* image = object().get<lq::UiImage>()) {
        image->sprite = sprite;
    } else if (auto* renderer = object().get<lq::SpriteRenderer>()) {
        renderer->sprite = sprite;
    } else {
        SceneLookup(*this).log("\"" + object().path() +
                               "\" has no picture to show the sound's state");
    }
}

LQ_REGISTER(SoundToggle) {
    r.op("toggle", &SoundToggle::toggle);
}
