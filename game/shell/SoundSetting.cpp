/*
 * Keeps the switch as an "off" flag: a stored 1 mutes, any other value means on. Without an audio
 * backend the choice is still stored.
 */
#include "game/shell/SoundSetting.h"

#include "engine/audio/audio_backend.h"
#include "game/shell/GameKeys.h"

bool sound_on(lq::Engine& engine) {
    return engine.store().get_int(store_key::kSoundOff) != 1;
}

void apply_sound_setting(lq::Engine& engine) {
    if (auto* audio = engine.service<lq::AudioBackend>()) audio->set_muted(!sound_on(engine));
}

void set_sound_on(lq::Engine& engine, bool on) {
    engine.store().set_int(store_key::kSoundOff, on ? 0 : 1);
    apply_sound_setting(engine);
}
