// The lengths the game times its cues by, read from the sound files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// Damaged files (found by fuzzing the sounds) measure nothing: music that
// made the decoder measuring it keep memory and write past it (the
// sanitizer build holds it to costing nothing), and an effect of 4 KB
// whose header says 3.7 GB of sound, which timed a cue for hours and made
// the mixer ask for that much memory, and one whose header gives a sample
// rate of 1.7 GHz, which the mixer's converter sized its buffers from.
TEST(ClipLength, MusicAndEffectsMeasureTheirLengthAndADamagedFileNothing) {
    const fs::path folder = fs::path(testing::TempDir()) / "clip-length";
    fs::remove_all(folder);
    fs::create_directories(folder / "sounds");
    for (const char* damaged : {"Damaged_Music.ogg", "Damaged_Effect.wav", "Impossible_Rate.wav"})
        fs::copy_file(std::string(LACQUER_TEST_DIR "/fixtures/sounds/") + damaged,
                      folder / "sounds" / damaged);
    for (const char* clip : {"Music_Salon.ogg", "Down_Sound.wav"})
        fs::copy_file(std::string(LACQUER_ASSET_DIR "/sounds/") + clip, folder / "sounds" / clip);
    Log log;
    log.set_echo(false);
    AssetLibrary assets(folder.string(), LACQUER_BUILT_ASSET_DIR, log);
    SilentAudio audio(&assets);
    EXPECT_EQ(audio.clip_length("Damaged_Music"), 0);
    EXPECT_EQ(audio.clip_length("Damaged_Effect"), 0);
    EXPECT_EQ(audio.clip_length("Impossible_Rate"), 0);
    EXPECT_GT(audio.clip_length("Music_Salon"), 10);
    EXPECT_GT(audio.clip_length("Down_Sound"), 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace lq
