#include "game/shell/BgSoundScript.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"

namespace {
constexpr const char* kScript = "BgSoundScript";
}

void BgSoundScript::start() {
    engine().keep_across_loads(object());
    lq::Object* sound = find_object(engine(), kScript, "Sound");
    if (!sound) return;
    auto* music = component_of<lq::AudioSource>(engine(), kScript, *sound, "AudioSource");
    if (music && !music->is_playing()) music->play();
}

LQ_REGISTER(BgSoundScript) {}
