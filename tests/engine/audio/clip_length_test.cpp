// The lengths the game times its cues by, read from the sound files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// A damaged music file (found by fuzzing the sounds) made the decoder that
// measured music keep memory and then write past it: it measures 0 and
// costs nothing (the sanitizer build holds it to that).
TEST(ClipLength, MusicAndEffectsMeasureTheirLengthAndADamagedFileNothing) {
    const fs::path folder = fs::path(testing::TempDir()) / "clip-length";
    fs::remove_all(folder);
    fs::create_directories(folder / "sounds");
    fs::copy_file(LACQUER_TEST_DIR "/fixtures/sounds/Damaged_Music.ogg",
                  folder / "sounds" / "Damaged_Music.ogg");
    for (const char* clip : {"Music_Salon.ogg", "Down_Sound.wav"})
        fs::copy_file(std::string(LACQUER_ASSET_DIR "/sounds/") + clip, folder / "sounds" / clip);
    Log log;
    log.set_echo(false);
    AssetLibrary assets(folder.string(), LACQUER_BUILT_ASSET_DIR, log);
    SilentAudio audio(&assets);
    EXPECT_EQ(audio.clip_length("Damaged_Music"), 0);
    EXPECT_GT(audio.clip_length("Music_Salon"), 10);
    EXPECT_GT(audio.clip_length("Down_Sound"), 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace lq
