/*
 * Plays sounds through the scene lookup, so a missing object or audio source is logged and the
 * call ends without playing.
 */
#include "game/shell/ShellSounds.h"

#include "engine/audio/audio_source.h"

void play_sound(const SceneLookup& scene, const std::string& name) {
    if (auto* source = scene.component<lq::AudioSource>(scene.find(name), "AudioSource"))
        source->play();
}

void play_button_sound(const SceneLookup& scene) {
    play_sound(scene, "Button_Sound" + std::to_string(scene.engine().random.range_inclusive(1, 3)));
}
