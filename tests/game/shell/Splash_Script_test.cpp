/*
 * Covers the consent splash: with consent stored, the panel is hidden and a loading bar leads to
 * the main menu; without it, the screen waits until the player accepts. The fixture builds the
 * scene but leaves opening to the test, because the stored consent is read as the screen opens.
 * Accepting joins the same path later, so the bar's 5.5 s then count from the press.
 */
#include "game/shell/Splash_Script.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/shell/GameSettings.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

struct ConsentSplash : ShellScreen {
    lq::Object* consent;
    Splash_Script* script;

    ConsentSplash() : ShellScreen(screen::kConsentSplash) {
        consent = &add("Consent");
        script = &add("Splash").add<Splash_Script>();
        // The panel reaches the script through this field and not by a search for its name; the
        // last test leaves the field unset to get the log line.
        script->Consent = consent;
        for (const char* sound : {"Button_Sound1", "Button_Sound2", "Button_Sound3"})
            add_sound(sound);
    }
    // The press picks its sound at random, so the three counts are added up.
    long button_sounds() const {
        return started("Button_Sound1") + started("Button_Sound2") + started("Button_Sound3");
    }
};

TEST(ConsentSplash, ConsentOnRecordHidesThePanelBeforeTheFirstDrawAndPlaysTheBar) {
    ConsentSplash s;
    s.engine.store().set_int(store_key::kConsent, 1);
    s.open();
    EXPECT_FALSE(s.consent->active_self());
    s.run_for(5.5);
    EXPECT_EQ(s.screen(), screen::kMainMenu);
}

struct NotConsent {
    const char* what;
    std::function<void(lq::Store&)> write;
};

// Only the whole number 1 counts as consent.
const NotConsent kNotConsent[] = {
    {"missing", [](lq::Store&) {}},
    {"0", [](lq::Store& st) { st.set_int(store_key::kConsent, 0); }},
    {"7", [](lq::Store& st) { st.set_int(store_key::kConsent, 7); }},
    {"-1", [](lq::Store& st) { st.set_int(store_key::kConsent, -1); }},
    {"the text 1", [](lq::Store& st) { st.set_string(store_key::kConsent, "1"); }},
    {"the float 1", [](lq::Store& st) { st.set_float(store_key::kConsent, 1.0f); }},
};

TEST(ConsentSplash, WithoutConsentThePanelWaitsIndefinitely) {
    for (const NotConsent& c : kNotConsent) {
        ConsentSplash s;
        c.write(s.engine.store());
        s.open();
        s.run_for(120);
        EXPECT_TRUE(s.consent->active_self()) << c.what;
        EXPECT_EQ(s.screen(), screen::kConsentSplash) << c.what;
    }
}

TEST(ConsentSplash, AcceptingStoresConsentHidesThePanelAndPlaysTheBar) {
    ConsentSplash s;
    s.open();
    s.run_for(10);
    s.script->GiveConsent();
    EXPECT_EQ(s.button_sounds(), 1);
    EXPECT_FALSE(s.consent->active_self());
    // The panel is hidden within the press itself, while the stored value is looked at one frame
    // later.
    s.frame();
    EXPECT_EQ(s.engine.store().get_int(store_key::kConsent), 1);
    // One of the two frames taken off was already played above. The other leaves the clock one
    // frame short of 5.5 s, so the next frame has to open the menu.
    s.run_for(5.5 - 2 * shell_test::kFrame);
    EXPECT_EQ(s.screen(), screen::kConsentSplash);
    s.frame();
    EXPECT_EQ(s.screen(), screen::kMainMenu);
}

TEST(ConsentSplash, ThePolicyPageOpensAsOftenAsAskedAndThePanelStays) {
    ConsentSplash s;
    s.open();
    s.script->policy();
    // The second press follows with no time between, and both must open the page and make a sound.
    // Reading the policy does not count as accepting it.
    s.script->policy();
    s.run_for(10);
    const std::string& url = GameSettings::get(s.engine).privacy_policy_url;
    EXPECT_EQ(s.browser.opened(), (std::vector<std::string>{url, url}));
    EXPECT_EQ(s.button_sounds(), 2);
    EXPECT_TRUE(s.consent->active_self());
    EXPECT_EQ(s.screen(), screen::kConsentSplash);
}

TEST(ConsentSplash, AMissingPanelIsLoggedAndTheBarStillPlays) {
    ShellScreen s(1);
    s.engine.store().set_int(store_key::kConsent, 1);
    s.add("Splash").add<Splash_Script>();
    s.open();
    EXPECT_TRUE(s.engine.log.contains("Splash_Script: no object \"Consent\""));
    s.run_for(5.5);
    EXPECT_EQ(s.screen(), screen::kMainMenu);
}

}  // namespace
