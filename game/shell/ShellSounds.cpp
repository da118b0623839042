#include "game/shell/ShellSounds.h"

#include "engine/audio/audio_source.h"
#include "game/shell/SceneObjects.h"

void play_sound(lq::Engine& engine, std::string_view script, const std::string& name) {
    lq::Object* object = find_object(engine, script, name);
    if (!object) return;
    if (auto* source = component_of<lq::AudioSource>(engine, script, *object, "AudioSource"))
        source->play();
}

void play_button_sound(lq::Engine& engine, std::string_view script) {
    play_sound(engine, script,
               "Button_Sound" + std::to_string(engine.random.range_inclusive(1, 3)));
}
