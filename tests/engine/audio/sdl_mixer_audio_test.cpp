#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"

namespace lq {
namespace {

using Opening = SdlMixerAudio::Opening;

// SDL's dummy device: a real mixer and its thread, with no sound server.
class SdlMixerAudioTest : public testing::Test {
  protected:
    void SetUp() override {
        // Must be set before the audio subsystem starts, since SDL chooses its driver then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.set_echo(false);
    }

    std::unique_ptr<SdlMixerAudio> after_first_frame() {
        return std::make_unique<SdlMixerAudio>(&assets, log, Opening::after_first_frame);
    }

    // Frames go on until the thread has opened the device, as in a window.
    static bool frames_until_open(SdlMixerAudio& audio) {
        // After ten seconds the loop gives up and returns false, so a device that does not open
        // fails the test instead of hanging it.
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        audio.update();
        while (!audio.device_open() && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            audio.update();
        }
        return audio.device_open();
    }

    // Declared before the assets, which are constructed with it. The audio objects are local to
    // the tests and so are gone before either member.
    Log log;
    AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, log};
};

TEST_F(SdlMixerAudioTest, SoundsAskedForBeforeTheFirstFrameWaitAndThenPlay) {
    auto audio = after_first_frame();
    int music = audio->play("Music_Salon", true, 0.5f);
    int effect = audio->play("Button_Sound1", true, 1.0f);
    EXPECT_GE(music, 0);
    EXPECT_GE(effect, 0);
    // Updates alone must not open the device, however many frames pass, until a frame is reported
    // as shown.
    for (int frame = 0; frame < 3; ++frame) audio->update();
    EXPECT_FALSE(audio->device_open());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device opened before the first frame";

    audio->first_frame_shown();
    ASSERT_TRUE(frames_until_open(*audio)) << "the device never opened";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Passing -1 asks for the volume without changing it. Half of the mixer's maximum of 128 is
    // 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // Counts the mixer's channels. Music is not on one of them, so the effect alone makes 1.
    EXPECT_EQ(Mix_Playing(-1), 1);

    // The ids handed out while waiting stop what they started.
    audio->stop(effect);
    audio->stop(music);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioTest, ASoundStoppedWhileItWaitsNeverPlays) {
    auto audio = after_first_frame();
    int dropped = audio->play("Button_Sound1", true, 1.0f);
    audio->play("Button_Sound2", true, 1.0f);
    audio->stop(dropped);
    // Music waits apart from the effects in the mixer, so withdrawing a waiting sound is checked
    // for both kinds.
    audio->stop(audio->play("Music_Salon", true, 1.0f));
    audio->first_frame_shown();
    ASSERT_TRUE(frames_until_open(*audio));
    // What remains is Button_Sound2, which was not stopped.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioTest, MutedAndBackgroundStateReachTheDeviceWhenItOpens) {
    auto audio = after_first_frame();
    audio->set_muted(true);
    audio->set_paused(true);
    audio->play("Music_Salon", true, 1.0f);
    audio->first_frame_shown();
    ASSERT_TRUE(frames_until_open(*audio));
    // SDL_mixer also counts paused music as playing, so 0 means that it was not started at all.
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "music started while the game was in the background";

    audio->set_paused(false);
    audio->update();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Leaving the background does not lift the mute: the music runs, but at volume 0.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

TEST_F(SdlMixerAudioTest, ARunThatEndsEarlyClosesCleanly) {
    {
        auto audio = after_first_frame();
        audio->play("Music_Salon", true, 1.0f);
        audio->update();
    }
    // The fixture has initialised no audio itself, so a set flag could come just from the object
    // that has gone.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a run that showed no frame opened the device";
    {
        // Gone while its thread may still be opening the device.
        auto audio = after_first_frame();
        audio->play("Music_Salon", true, 1.0f);
        audio->first_frame_shown();
        audio->update();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device was left open";
}

TEST_F(SdlMixerAudioTest, AMissingClipIsNamedAtOnceWhileTheDeviceWaits) {
    auto audio = after_first_frame();
    // The name is looked up when the sound is asked for, so the caller gets -1 at once instead of
    // an id that would lead to nothing.
    EXPECT_EQ(audio->play("No_Such_Sound", false, 1.0f), -1);
    EXPECT_TRUE(log.contains("audio: no sound file for \"No_Such_Sound\""));
    audio->first_frame_shown();
    audio->update();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing waited, so nothing needed the device";
}

TEST_F(SdlMixerAudioTest, OpeningOnTheFirstSoundPlaysItAtOnce) {
    // Without the third argument the device opens inside the first play, with no frame or update
    // needed.
    SdlMixerAudio audio(&assets, log);
    int music = audio.play("Music_Salon", true, 1.0f);
    EXPECT_TRUE(audio.device_open());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.stop(music);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A page fetches its music after the first frame: music asked for before
// its file arrived waits for it (and opens the device then, as the first
// sound does), its length is measured once it is there, and music stopped
// meanwhile never starts.
TEST_F(SdlMixerAudioTest, MusicWhoseFileIsOnItsWayStartsWhenItArrives) {
    bool coming = true;
    assets.set_arrival([&](const std::string& path) {
        return coming && path.ends_with("/sounds/Music_Salon.ogg");
    });
    SdlMixerAudio audio(&assets, log);
    EXPECT_EQ(audio.clip_length("Music_Salon"), 0);
    const int music = audio.play("Music_Salon", true, 1.0f);
    EXPECT_GE(music, 0);
    for (int frame = 0; frame < 3; ++frame) audio.update();
    EXPECT_FALSE(audio.device_open()) << "nothing to play yet";
    EXPECT_FALSE(log.contains("no sound file"));

    coming = false;
    audio.update();
    EXPECT_TRUE(audio.device_open());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_GT(audio.clip_length("Music_Salon"), 1);
    audio.stop(music);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    coming = true;
    audio.stop(audio.play("Music_Salon", true, 1.0f));
    coming = false;
    audio.update();
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "stopped while it waited";
}

// The mixer takes any format it knows by its first bytes and sized its
// converter from a damaged header (found by fuzzing the sounds): music that
// is no Ogg Vorbis, and an effect that is no whole WAV, are said and never
// reach it.
TEST_F(SdlMixerAudioTest, ASoundThatIsNotWhatItsNameSaysNeverReachesTheMixer) {
    const std::string folder = testing::TempDir() + "/mixer-damaged";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/sounds");
    const std::string wav = LACQUER_TEST_DIR "/fixtures/sounds/Impossible_Rate.wav";
    std::filesystem::copy_file(wav, folder + "/sounds/Music_Fake.ogg");
    std::filesystem::copy_file(wav, folder + "/sounds/Effect_Fake.wav");
    AssetLibrary damaged(folder, LACQUER_BUILT_ASSET_DIR, log);
    SdlMixerAudio audio(&damaged, log);
    EXPECT_EQ(audio.play("Music_Fake", false, 1.0f), -1);
    EXPECT_EQ(audio.play("Effect_Fake", false, 1.0f), -1);
    EXPECT_TRUE(log.contains("audio: cannot read " + folder +
                             "/sounds/Music_Fake.ogg: no Ogg Vorbis, or damaged"));
    EXPECT_TRUE(log.contains("audio: cannot read " + folder +
                             "/sounds/Effect_Fake.wav: no WAV, or damaged or cut short"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lq
