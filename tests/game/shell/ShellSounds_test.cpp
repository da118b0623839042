/*
 * Checks the sounds a screen's script starts, by reading the names that the test audio records.
 * One test presses the button many times, the other asks for sounds the screen cannot play.
 */
#include "game/shell/ShellSounds.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "tests/game/shell/shell_screen.h"

struct Sound_Test_Script : lq::Behaviour {};
LQ_REGISTER(Sound_Test_Script) {}

namespace {
using shell_test::ShellScreen;

TEST(ButtonSound, EachPressPlaysOneOfTheThreeButtonSounds) {
    ShellScreen s(2);
    for (const char* sound : {"Button_Sound1", "Button_Sound2", "Button_Sound3"})
        s.add_sound(sound);
    // A fourth sound that must never be picked, although its name fits the pattern.
    s.add_sound("Button_Sound4");
    auto& script = s.add("Script").add<Sound_Test_Script>();
    s.open();
    // If the three are picked evenly at random, the chance that 60 presses miss one is about 3 *
    // (2/3)^60, under one in a billion.
    for (int i = 0; i < 60; ++i) play_button_sound(SceneLookup(script));
    const auto& started = s.audio.started();
    EXPECT_EQ(started.size(), 60u);
    EXPECT_EQ(std::set<std::string>(started.begin(), started.end()),
              (std::set<std::string>{"Button_Sound1", "Button_Sound2", "Button_Sound3"}));
}

TEST(ButtonSound, AScreenWithoutTheSoundStaysQuietAndSaysWhichIsMissing) {
    ShellScreen s(2);
    // An object with the right name but no audio source, so the lookup fails one step later than
    // for "Button_Sound1".
    s.add("Button_Sound2");
    auto& script = s.add("Script").add<Sound_Test_Script>();
    s.open();
    const SceneLookup scene(script);
    play_sound(scene, "Button_Sound1");
    play_sound(scene, "Button_Sound2");
    EXPECT_TRUE(s.audio.started().empty());
    EXPECT_TRUE(s.engine.log.contains("Sound_Test_Script: no object \"Button_Sound1\""));
    EXPECT_TRUE(s.engine.log.contains("Sound_Test_Script: \"Button_Sound2\" has no AudioSource"));
}

}  // namespace
