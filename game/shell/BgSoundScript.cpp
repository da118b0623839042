/*
 * Keeps its object across loads, applies the stored sound setting, and then starts the music on
 * the object named "Sound".
 */
#include "game/shell/BgSoundScript.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/SoundSetting.h"

void BgSoundScript::start() {
    engine().keep_across_loads(object());
    apply_sound_setting(engine());
    auto* music = SceneLookup(*this).component<lq::AudioSource>(SceneLookup(*this).find("Sound"),
                                                                "AudioSource");
    // A source that is already playing is left alone and not restarted.
    if (music && !music->is_playing()) music->play();
}

LQ_REGISTER(BgSoundScript) {}
