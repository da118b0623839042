#pragma once
// The real sound device: effects (WAV) as chunks on mixer channels, music
// (OGG) as the one streamed track, both through SDL_mixer. The device opens
// with the first sound; when it cannot, that is logged once and the game
// plays on silently.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace lq {

class Log;

class SdlMixerAudio final : public AudioBackend {
  public:
    SdlMixerAudio(const AssetLibrary* assets, Log& log);
    ~SdlMixerAudio() override;

    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int channel) override;
    // The game went to the background (or came back): music and effects
    // hold where they are.
    void set_paused(bool paused);

  protected:
    void apply_muted(bool muted) override;

  private:
    // Channel id handed out for the music track, apart from mixer channels.
    static constexpr int kMusicChannel = 1000;
    enum class Device { unopened, open, failed };
    // Opens the device the first time; whether it is open.
    bool open_device();

    Log& log_;
    Device state_ = Device::unopened;
    std::map<std::string, void*> chunks_;
    std::map<std::string, void*> music_;
    std::string playing_music_;
    int music_volume_ = 128;  // the music's own volume (full), kept while muted
};

}  // namespace lq
