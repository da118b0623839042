#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/quiet_alsa.h"
#include "engine/core/log.h"
#include "engine/core/startup_trace.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace lq {

// The calls made of SDL_mixer. On the desktop its library is opened by
// whoever opens the device rather than by the program's loader: it brings
// a dozen codec and sound-server libraries (fluidsynth, jack, glib, ...)
// that cost every start about 5 ms and some megabytes, heard or not. The
// web build links it in.
// clang-format off
#define LQ_MIXER_CALLS(X)                                                                  \
    X(Mix_Init) X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels)     \
    X(Mix_MasterVolume) X(Mix_VolumeMusic) X(Mix_Volume) X(Mix_HaltChannel)                \
    X(Mix_HaltMusic) X(Mix_FreeChunk) X(Mix_FreeMusic) X(Mix_LoadMUS) X(Mix_PlayMusic)     \
    X(Mix_LoadWAV_RW) X(Mix_PlayChannelTimed) X(Mix_Pause) X(Mix_PauseMusic)               \
    X(Mix_Resume) X(Mix_ResumeMusic)
// clang-format on

struct SdlMixerAudio::Mixer {
#define LQ_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    LQ_MIXER_CALLS(LQ_MIXER_POINTER)
#undef LQ_MIXER_POINTER
};

namespace {

bool is_music(const std::string& path) {
    return path.size() > 4 && path.substr(path.size() - 4) == ".ogg";
}

// Null, with the reason, when the library or one of its calls is missing.
std::unique_ptr<SdlMixerAudio::Mixer> load_mixer([[maybe_unused]] std::string& error) {
    auto mixer = std::make_unique<SdlMixerAudio::Mixer>();
#ifdef __EMSCRIPTEN__
#define LQ_MIXER_LINKED(name) mixer->name = &::name;
    LQ_MIXER_CALLS(LQ_MIXER_LINKED)
#undef LQ_MIXER_LINKED
#else
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = dlerror();
        return nullptr;
    }
#define LQ_MIXER_FOUND(name)                                                  \
    mixer->name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    if (!mixer->name) {                                                       \
        error = std::string("no ") + #name + " in libSDL2_mixer-2.0.so.0";    \
        return nullptr;                                                       \
    }
    LQ_MIXER_CALLS(LQ_MIXER_FOUND)
#undef LQ_MIXER_FOUND
#endif
    return mixer;
}

// Opened once for the process, by the first thread that asks; kept to the end.
const SdlMixerAudio::Mixer* shared_mixer(Log& log) {
    static std::string error;
    static const std::unique_ptr<SdlMixerAudio::Mixer> mixer = load_mixer(error);
    if (!mixer) log.line("audio: no sound library: " + error);
    return mixer.get();
}

}  // namespace

SdlMixerAudio::SdlMixerAudio(const AssetLibrary* assets, Log& log, Opening opening)
    : AudioBackend(assets), log_(log), opening_(opening) {}

// The device is opened by the first sound, not at start: many screens open
// silent, and a device that was never opened costs nothing to start or to
// close (closing waits out the mixing thread's current buffer).
bool SdlMixerAudio::open_device() {
    if (state_ == Device::unopened) {
        state_ = open_on_this_thread() ? Device::open : Device::failed;
        if (state_ == Device::open) apply_muted(muted());
    }
    return state_ == Device::open;
}

bool SdlMixerAudio::open_on_this_thread() {
    startup_mark("audio: opening");
    mix_ = shared_mixer(log_);
    if (!mix_) return false;
    quiet_alsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.line(std::string("audio: no sound device: ") + SDL_GetError());
        return false;
    }
    mix_->Mix_Init(MIX_INIT_OGG);
    if (mix_->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.line(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        mix_->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix_->Mix_AllocateChannels(32);
    startup_mark("audio: open");
    return true;
}

// Nothing else touches the mixer until update() sees the thread done.
void SdlMixerAudio::start_opening() {
    state_ = Device::opening;
    opener_ = std::thread([this] {
        opener_opened_ = open_on_this_thread();
        // SDL keeps per-thread state (its error text) that it frees only for
        // threads it made itself; this one is ours.
        SDL_TLSCleanup();
        opener_done_.store(true, std::memory_order_release);
    });
}

void SdlMixerAudio::first_frame_shown() {
    shown_ = true;
}

void SdlMixerAudio::update() {
    if (state_ == Device::unopened && shown_ && (!waiting_.empty() || waiting_music_))
        start_opening();
    if (state_ == Device::opening && opener_done_.load(std::memory_order_acquire)) {
        opener_.join();
        state_ = opener_opened_ ? Device::open : Device::failed;
        if (state_ == Device::open) apply_muted(muted());
    }
    const bool music_arrived = waiting_music_ && coming_path_of(waiting_music_->clip).empty();
    // Music that waited for its file opens the device as any first sound does.
    if (state_ == Device::unopened && opening_ == Opening::on_first_sound && music_arrived)
        open_device();
    if (state_ == Device::failed) {
        waiting_.clear();
        waiting_music_.reset();
    }
    // In the background what waited keeps waiting, like everything else.
    if (state_ != Device::open || paused_) return;
    for (const Waiting& w : waiting_) {
        int channel = play_now(w.clip, w.loop, w.volume);
        if (channel >= 0) channel_of_waited_[w.id] = channel;
    }
    waiting_.clear();
    if (waiting_music_ && music_arrived) {
        play_now(waiting_music_->clip, waiting_music_->loop, waiting_music_->volume);
        waiting_music_.reset();
    }
}

// The master volume covers every effect channel, playing or still to come;
// the music has a volume of its own.
void SdlMixerAudio::apply_muted(bool muted) {
    if (state_ != Device::open) return;
    mix_->Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    mix_->Mix_VolumeMusic(muted ? 0 : music_volume_);
}

SdlMixerAudio::~SdlMixerAudio() {
    if (opener_.joinable()) {
        opener_.join();
        state_ = opener_opened_ ? Device::open : Device::failed;
    }
    if (state_ != Device::open) return;
    mix_->Mix_HaltChannel(-1);
    mix_->Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_) mix_->Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    for (auto& [name, m] : music_) mix_->Mix_FreeMusic(static_cast<Mix_Music*>(m));
    mix_->Mix_CloseAudio();
    mix_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::play(const std::string& clip, bool loop, float volume) {
    if (state_ == Device::failed) return -1;
    // Music whose file is still on its way starts when it arrives.
    if (is_music(coming_path_of(clip))) {
        waiting_music_ = std::make_unique<Waiting>(Waiting{kMusicChannel, clip, loop, volume});
        return kMusicChannel;
    }
    if (state_ == Device::open) return play_now(clip, loop, volume);
    if (opening_ == Opening::on_first_sound)
        return open_device() ? play_now(clip, loop, volume) : -1;
    return wait_for_device(clip, loop, volume);
}

int SdlMixerAudio::wait_for_device(const std::string& clip, bool loop, float volume) {
    std::string path = path_of(clip);
    if (path.empty()) {
        log_.line("audio: no sound file for \"" + clip + "\"");
        return -1;
    }
    if (is_music(path)) {
        // As on the device, the last music asked for is the one that plays.
        waiting_music_ = std::make_unique<Waiting>(Waiting{kMusicChannel, clip, loop, volume});
        return kMusicChannel;
    }
    waiting_.push_back({next_waiting_id_, clip, loop, volume});
    return next_waiting_id_++;
}

int SdlMixerAudio::play_now(const std::string& clip, bool loop, float volume) {
    std::string path = path_of(clip);
    if (path.empty()) {
        log_.line("audio: no sound file for \"" + clip + "\"");
        return -1;
    }
    int mix_volume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    if (is_music(path)) {
        auto it = music_.find(clip);
        if (it == music_.end()) {
            // The mixer takes any format it knows by its first bytes, and
            // sizes its converter from what the header says.
            Mix_Music* m = nullptr;
            if (ogg_seconds(path) <= 0)
                log_.line("audio: cannot read " + path + ": no Ogg Vorbis, or damaged");
            else if (!(m = mix_->Mix_LoadMUS(path.c_str())))
                log_.line("audio: cannot read " + path + ": " + Mix_GetError());
            it = music_.emplace(clip, m).first;
        }
        if (!it->second) return -1;
        music_volume_ = mix_volume;
        mix_->Mix_VolumeMusic(muted() ? 0 : mix_volume);
        mix_->Mix_PlayMusic(static_cast<Mix_Music*>(it->second), loop ? -1 : 0);
        playing_music_ = clip;
        return kMusicChannel;
    }
    auto it = chunks_.find(clip);
    if (it == chunks_.end()) {
        // The mixer takes the length a header says for the memory it asks.
        Mix_Chunk* c = nullptr;
        if (wav_seconds(path) <= 0)
            log_.line("audio: cannot read " + path + ": no WAV, or damaged or cut short");
        else if (!(c = mix_->Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1)))
            log_.line("audio: cannot read " + path + ": " + Mix_GetError());
        it = chunks_.emplace(clip, c).first;
    }
    if (!it->second) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(it->second);
    int channel = mix_->Mix_PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel >= 0) mix_->Mix_Volume(channel, mix_volume);
    return channel;
}

void SdlMixerAudio::stop(int channel) {
    if (channel == kMusicChannel) waiting_music_.reset();
    auto waited = std::find_if(waiting_.begin(), waiting_.end(),
                               [channel](const Waiting& w) { return w.id == channel; });
    if (waited != waiting_.end()) {
        waiting_.erase(waited);
        return;
    }
    if (state_ != Device::open) return;
    if (channel >= kFirstWaitingId) {
        auto it = channel_of_waited_.find(channel);
        if (it == channel_of_waited_.end()) return;
        channel = it->second;
        channel_of_waited_.erase(it);
    }
    if (channel == kMusicChannel) {
        mix_->Mix_HaltMusic();
        playing_music_.clear();
    } else if (channel >= 0) {
        mix_->Mix_HaltChannel(channel);
    }
}

void SdlMixerAudio::set_paused(bool paused) {
    paused_ = paused;
    if (state_ != Device::open) return;
    if (paused) {
        mix_->Mix_Pause(-1);
        mix_->Mix_PauseMusic();
    } else {
        mix_->Mix_Resume(-1);
        mix_->Mix_ResumeMusic();
    }
}

}  // namespace lq
