/*
 * Checks that the sound button mutes the audio output at once, stores the choice, and that screens
 * opened later obey it. The stored value is written before a screen opens, since that is when it
 * is applied. The last test does the same on a screen with music but no button, so muting cannot
 * depend on the toggle being there.
 */
#include "game/shell/SoundToggle.h"

#include <gtest/gtest.h>

#include "game/shell/BgSoundScript.h"
#include "game/shell/SoundSetting.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

struct MenuWithSoundButton : ShellScreen {
    SoundToggle* toggle = nullptr;
    // A negative stored_off writes no key at all, which stands for a first launch.
    explicit MenuWithSoundButton(int stored_off = -1) : ShellScreen(screen::kMainMenu) {
        if (stored_off >= 0) engine.store().set_int(store_key::kSoundOff, stored_off);
        for (const char* s : {"Button_Sound1", "Button_Sound2", "Button_Sound3"}) add_sound(s);
        toggle = &add("Sound_Button").add<SoundToggle>();
        open();
    }
    long button_sounds() const {
        return started("Button_Sound1") + started("Button_Sound2") + started("Button_Sound3");
    }
};

TEST(SoundToggle, SilencesEverythingAtOnceAndRemembersIt) {
    MenuWithSoundButton s;
    EXPECT_FALSE(s.audio.muted()) << "a first launch has its sound on";

    s.toggle->toggle();
    EXPECT_TRUE(s.audio.muted());
    EXPECT_EQ(s.engine.store().get_int(store_key::kSoundOff), 1);
    EXPECT_EQ(s.button_sounds(), 0) << "turning the sound off makes no sound";

    // The click is heard on this second press because the sound comes back first; the count of 1
    // also proves that the first press started nothing.
    s.toggle->toggle();
    EXPECT_FALSE(s.audio.muted());
    EXPECT_EQ(s.engine.store().get_int(store_key::kSoundOff), 0);
    EXPECT_EQ(s.button_sounds(), 1) << "turning it on answers with a click";
}

TEST(SoundToggle, AStoredChoiceHoldsOnTheNextScreenOpened) {
    struct Case {
        int stored;
        bool muted;
    };
    // The whole number 1 mutes; 0, a missing key and a stray 7 leave the sound on.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{7, false}}) {
        MenuWithSoundButton s(c.stored);
        EXPECT_EQ(s.audio.muted(), c.muted) << "stored " << c.stored;
    }
}

// The music starts on the title splash, before any sound button is seen.
TEST(SoundToggle, MusicOfAPlayerWhoTurnedTheSoundOffStartsSilenced) {
    ShellScreen s(screen::kTitleSplash);
    s.engine.store().set_int(store_key::kSoundOff, 1);
    s.add_sound("Sound", true).object().add<BgSoundScript>();
    s.open();
    EXPECT_TRUE(s.audio.muted());
    EXPECT_EQ(s.started("Sound"), 1) << "it keeps its time, unheard";
}

}  // namespace
