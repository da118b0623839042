#pragma once
// The real sound device: effects (WAV) as chunks on mixer channels, music
// (OGG) as the one streamed track, both through SDL_mixer. The device (and
// on the desktop the mixer's library) opens with the first sound; when it
// cannot, that is logged once and the game plays on silently.
//
// Opening a device can take tens of milliseconds (a sound server to
// answer), and closing one waits out its last buffers. A window that wants
// its first frame up first opens `after_first_frame`: sounds asked for
// before `first_frame_shown()` wait, the device then opens on a thread of
// its own while the frames go on, and `update()` (once a frame) plays what
// waited as soon as it is up. A run that ends before that never opens it.
// Music whose file is still on its way (a web page fetching it) waits for
// it the same way.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace lq {

class Log;

class SdlMixerAudio final : public AudioBackend {
  public:
    enum class Opening { on_first_sound, after_first_frame };
    struct Mixer;  // the library's calls, found when the device first opens

    SdlMixerAudio(const AssetLibrary* assets, Log& log, Opening opening = Opening::on_first_sound);
    ~SdlMixerAudio() override;

    // A channel id for stop(); a sound that waits for the device has one too.
    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int channel) override;
    // The game went to the background (or came back): music and effects
    // hold where they are.
    void set_paused(bool paused);

    // The window shows its first frame: the device may open now.
    void first_frame_shown();
    // Main thread, once a frame: takes the device the thread opened and
    // plays the sounds that waited for it, and music whose file arrived.
    void update();
    bool device_open() const { return state_ == Device::open; }

  protected:
    void apply_muted(bool muted) override;

  private:
    // Channel id handed out for the music track, apart from mixer channels.
    static constexpr int kMusicChannel = 1000;
    // Ids of effects that wait for the device start here.
    static constexpr int kFirstWaitingId = 2000;
    enum class Device { unopened, opening, open, failed };
    struct Waiting {
        int id;
        std::string clip;
        bool loop;
        float volume;
    };

    // Opens the device the first time; whether it is open.
    bool open_device();
    // Opens the device on `opener_`; false when it could not.
    bool open_on_this_thread();
    void start_opening();
    int play_now(const std::string& clip, bool loop, float volume);
    int wait_for_device(const std::string& clip, bool loop, float volume);

    Log& log_;
    Opening opening_;
    const Mixer* mix_ = nullptr;  // set by whoever opens the device
    bool shown_ = false;
    bool paused_ = false;
    Device state_ = Device::unopened;
    std::thread opener_;
    std::atomic<bool> opener_done_{false};
    bool opener_opened_ = false;  // written by opener_ before opener_done_
    std::vector<Waiting> waiting_;
    std::unique_ptr<Waiting> waiting_music_;
    int next_waiting_id_ = kFirstWaitingId;
    std::map<int, int> channel_of_waited_;  // a waited id -> the mixer channel it got
    std::map<std::string, void*> chunks_;
    std::map<std::string, void*> music_;
    std::string playing_music_;
    int music_volume_ = 128;  // the music's own volume (full), kept while muted
};

}  // namespace lq
