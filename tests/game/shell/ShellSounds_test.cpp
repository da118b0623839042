/*
 * Checks that a button press starts one of three sounds picked at random, and that a missing sound
 * object or audio source ends in a log line and silence.
 */
#include "game/shell/ShellSounds.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

TEST(ButtonSound, EachPressPlaysOneOfTheThreeButtonSounds) {
    ShellScreen s(2);
    for (const char* sound : {"Button_Sound1", "Button_Sound2", "Button_Sound3"})
        s.add_sound(sound);
    // A fourth sound with a matching name is present, so a pick outside the range 1 to 3 would
    // show up in the set.
    s.add_sound("Button_Sound4");
    s.open();
    for (int i = 0; i < 60; ++i) play_button_sound({s.engine, "Test_Script"});
    const auto& started = s.audio.started();
    EXPECT_EQ(started.size(), 60u);
    EXPECT_EQ(std::set<std::string>(started.begin(), started.end()),
              (std::set<std::string>{"Button_Sound1", "Button_Sound2", "Button_Sound3"}));
}

TEST(ButtonSound, AScreenWithoutTheSoundStaysQuietAndSaysWhichIsMissing) {
    ShellScreen s(2);
    // This object exists but carries no audio source, which must give a different message from an
    // object that is absent.
    s.add("Button_Sound2");
    s.open();
    const SceneLookup scene(s.engine, "Test_Script");
    play_sound(scene, "Button_Sound1");
    play_sound(scene, "Button_Sound2");
    EXPECT_TRUE(s.audio.started().empty());
    EXPECT_TRUE(s.engine.log.contains("Test_Script: no object \"Button_Sound1\""));
    EXPECT_TRUE(s.engine.log.contains("Test_Script: \"Button_Sound2\" has no AudioSource"));
}

}  // namespace
