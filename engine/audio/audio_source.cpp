/*
 * Plays a clip through the audio backend, but judges whether it is still playing by the engine
 * clock and the clip's length. A negative start time means stopped, which makes a repeated stop
 * harmless.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"

namespace lq {

void AudioSource::awake() {
    if (play_on_awake) play();
}

void AudioSource::on_destroy() {
    stop();
}

void AudioSource::play() {
    if (!object().live()) return;
    auto* audio = engine().service<AudioBackend>();
    if (!audio) return;
    // Halts the previous sound while its channel id is still known; the new one overwrites it
    // below.
    stop();
    length_ = audio->clip_length(clip);
    started_at_ = engine().clock.time();
    channel_ = audio->play(clip, loop, volume);
    audio->record(object().name());
}

void AudioSource::stop() {
    if (started_at_ < 0) return;
    started_at_ = -1;
    if (channel_ >= 0 && object().engine())
        if (auto* audio = engine().service<AudioBackend>()) audio->stop(channel_);
    channel_ = -1;
}

bool AudioSource::is_playing() const {
    if (started_at_ < 0 || !object().engine()) return false;
    if (loop) return true;
    // The small margin absorbs rounding in the clock's sums. A clip of length 0 is never playing
    // unless it loops.
    return engine().clock.time() - started_at_ < length_ - 1e-9;
}

LQ_REGISTER(AudioSource) {
    r.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("play_on_awake", &AudioSource::play_on_awake)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop);
}

}  // namespace lq
