// libFuzzer target: any bytes found as a sound are measured as the game
// measures its clips (the lengths it times its cues by), and opened by
// SDL_mixer, which plays them, as an effect and as music on SDL's dummy
// device; never a crash, and a length is never negative or endless.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "fuzz/fuzz_folder.h"

namespace {

bool open_mixer() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool mixer = open_mixer();
    const auto folder = lq::fuzz::fresh_folder("sound");
    lq::fuzz::write_file(folder / "sounds" / "Effect.wav", data, size);
    lq::fuzz::write_file(folder / "sounds" / "Music.ogg", data, size);
    lq::Log log;
    log.set_echo(false);
    lq::AssetLibrary assets(folder.string(), LACQUER_BUILT_ASSET_DIR, log);
    lq::SilentAudio audio(&assets);
    for (const char* clip : {"Effect", "Music"}) {
        const double seconds = audio.clip_length(clip);
        if (!(seconds >= 0) || !std::isfinite(seconds)) __builtin_trap();
    }
    if (mixer) {
        // As the game loads an effect: only a WAV whose sound is in the file.
        if (audio.clip_length("Effect") > 0)
            if (Mix_Chunk* chunk =
                    Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1))
                Mix_FreeChunk(chunk);
        // And music: only an Ogg Vorbis stream, whatever its name says.
        if (audio.clip_length("Music") > 0)
            if (Mix_Music* music =
                    Mix_LoadMUS_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1))
                Mix_FreeMusic(music);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
