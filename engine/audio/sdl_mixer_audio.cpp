#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/startup_trace.h"

namespace lq {

SdlMixerAudio::SdlMixerAudio(const AssetLibrary* assets, Log& log)
    : AudioBackend(assets), log_(log) {}

// The device is opened by the first sound, not at start: many screens open
// silent, and a device that was never opened costs nothing to start or to
// close (closing waits out the mixing thread's current buffer).
bool SdlMixerAudio::open_device() {
    if (state_ != Device::unopened) return state_ == Device::open;
    state_ = Device::failed;
    startup_mark("audio: opening");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.line(std::string("audio: no sound device: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.line(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    state_ = Device::open;
    startup_mark("audio: open");
    apply_muted(muted());
    return true;
}

// The master volume covers every effect channel, playing or still to come;
// the music has a volume of its own.
void SdlMixerAudio::apply_muted(bool muted) {
    if (state_ != Device::open) return;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    Mix_VolumeMusic(muted ? 0 : music_volume_);
}

SdlMixerAudio::~SdlMixerAudio() {
    if (state_ != Device::open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    for (auto& [name, m] : music_) Mix_FreeMusic(static_cast<Mix_Music*>(m));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::play(const std::string& clip, bool loop, float volume) {
    if (!open_device()) return -1;
    std::string path = path_of(clip);
    if (path.empty()) {
        log_.line("audio: no sound file for \"" + clip + "\"");
        return -1;
    }
    int mix_volume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    bool is_music = path.size() > 4 && path.substr(path.size() - 4) == ".ogg";
    if (is_music) {
        auto it = music_.find(clip);
        if (it == music_.end()) {
            Mix_Music* m = Mix_LoadMUS(path.c_str());
            if (!m) log_.line("audio: cannot read " + path + ": " + Mix_GetError());
            it = music_.emplace(clip, m).first;
        }
        if (!it->second) return -1;
        music_volume_ = mix_volume;
        Mix_VolumeMusic(muted() ? 0 : mix_volume);
        Mix_PlayMusic(static_cast<Mix_Music*>(it->second), loop ? -1 : 0);
        playing_music_ = clip;
        return kMusicChannel;
    }
    auto it = chunks_.find(clip);
    if (it == chunks_.end()) {
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) log_.line("audio: cannot read " + path + ": " + Mix_GetError());
        it = chunks_.emplace(clip, c).first;
    }
    if (!it->second) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(it->second);
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, mix_volume);
    return channel;
}

void SdlMixerAudio::stop(int channel) {
    if (state_ != Device::open) return;
    if (channel == kMusicChannel) {
        Mix_HaltMusic();
        playing_music_.clear();
    } else if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixerAudio::set_paused(bool paused) {
    if (state_ != Device::open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace lq
