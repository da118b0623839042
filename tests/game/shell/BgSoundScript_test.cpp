/*
 * Checks that the music on the title screen is started once and keeps playing while other screens
 * load. The fixture puts the script on the object that holds the "Sound" source and opens the
 * screen. The cases then load further screens, open a scene with a second script, or leave "Sound"
 * out, and read the start count or the log.
 */
#include "game/shell/BgSoundScript.h"

#include <gtest/gtest.h>

#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

struct TitleWithMusic : ShellScreen {
    lq::AudioSource* music;
    TitleWithMusic() : ShellScreen(screen::kTitleSplash) {
        music = &add_sound("Sound", true);
        music->clip = "Music_Salon";
        music->object().add<BgSoundScript>();
        open();
    }
};

TEST(BackgroundMusic, StartsOnceAndPlaysOnAcrossLoads) {
    TitleWithMusic s;
    EXPECT_EQ(s.started("Sound"), 1);
    EXPECT_TRUE(s.music->is_playing());
    for (int index :
         {screen::kConsentSplash, screen::kMainMenu, screen::kLoading, screen::kModeSelection}) {
        s.engine.scenes.load(index);
        s.run_for(1);
        ASSERT_EQ(s.screen(), index);
        ASSERT_NE(s.engine.find("Sound"), nullptr) << "screen " << index;
        EXPECT_TRUE(s.engine.find("Sound")->get<lq::AudioSource>()->is_playing());
    }
    EXPECT_EQ(s.started("Sound"), 1);
}

TEST(BackgroundMusic, MusicAlreadyPlayingIsNotRestarted) {
    TitleWithMusic s;
    // This second script arrives while "Sound" is playing, so the count has to stay at 1.
    auto later = std::make_unique<lq::Scene>("later", 2);
    later->create("Music_Keeper").add<BgSoundScript>();
    s.engine.open_scene(std::move(later));
    s.run_for(1);
    EXPECT_EQ(s.started("Sound"), 1);
    EXPECT_TRUE(s.music->is_playing());
}

TEST(BackgroundMusic, AScreenWithoutMusicSaysSo) {
    ShellScreen s(0);
    s.add("Music_Keeper").add<BgSoundScript>();
    s.open();
    EXPECT_TRUE(s.engine.log.contains("BgSoundScript: no object \"Sound\""));
}

}  // namespace
