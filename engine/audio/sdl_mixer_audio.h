#pragma once
// The real sound device: effects (WAV) as chunks on mixer channels, music
// (OGG) as the one streamed track, both through SDL_mixer.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace lq {

class Log;

class SdlMixerAudio final : public AudioBackend {
public:
    // Opens the device; check ok() and fall back to SilentAudio when false.
    SdlMixerAudio(const AssetLibrary* assets, Log& log);
    ~SdlMixerAudio() override;
    bool ok() const { return ok_; }

    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int channel) override;

private:
    // Channel id handed out for the music track, apart from mixer channels.
    static constexpr int kMusicChannel = 1000;
    Log& log_;
    bool ok_ = false;
    std::map<std::string, void*> chunks_;
    std::map<std::string, void*> music_;
    std::string playing_music_;
};

}  // namespace lq
