/*
 * Runs the rate-us popup on the mode selection screen: the random wait before it appears, the
 * slide in, the pulsing of its five stars, and the two buttons that send it away. The popup's
 * height is the signal the tests go by, since it stays at kAway until the first slide begins. A
 * test therefore calls time_until_it_moves first and counts its later times from there.
 */
#include "game/shell/Rateus_Script.h"

#include <gtest/gtest.h>

#include "game/shell/GameSettings.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

constexpr float kAway = 518.5f;

struct RatePopup : ShellScreen {
    Rateus_Script* script;
    lq::Object* popup;

    explicit RatePopup(std::uint64_t seed = 7) : ShellScreen(screen::kModeSelection) {
        // The seed has to be set before open, because the wait is drawn for the screen being
        // opened and a later seed would not decide it.
        engine.random.seed(seed);
        popup = &add("Rate_Popup", nullptr, {0.5f, kAway, 0});
        for (int i = 1; i <= 5; ++i) add("R_Star" + std::to_string(i), popup);
        for (const char* sound : {"PopUp_Sound", "Button_Sound1", "Button_Sound2"})
            add_sound(sound);
        script = &popup->add<Rateus_Script>();
        open();
    }
    float popup_y() const { return popup->transform().local_position().y; }
    float star(int i) const {
        return engine.find("R_Star" + std::to_string(i))->transform().local_scale().x;
    }
    // Seconds since the screen opened until the popup starts to move.
    double time_until_it_moves() {
        for (double t = 0; t < 200; t += kFrame) {
            if (popup_y() != kAway) return t - kFrame;  // the slide was started one frame earlier
            frame();
        }
        // A popup that does not move within 200 seconds gives -1, which fails the lower bound of
        // 100 in the range test.
        return -1;
    }
};

TEST(RatePopup, ComesUpBetween100And120SecondsAfterItsScreenOpens) {
    std::vector<double> times;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        RatePopup s(seed);
        double t = s.time_until_it_moves();
        EXPECT_GE(t, 100 - 1e-6) << "seed " << seed;
        EXPECT_LE(t, 120 + kFrame) << "seed " << seed;
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    EXPECT_GT(times.back() - times.front(), 1.0) << "the time is drawn, not fixed";
}

TEST(RatePopup, SlidesInThenPulsesItsStarsInTurn) {
    RatePopup s;
    s.time_until_it_moves();
    // One frame of the 0.3 s slide has already been played when time_until_it_moves returns, so
    // the rest is one frame shorter.
    s.run_for(0.3 - kFrame);
    EXPECT_NEAR(s.popup_y(), -4.5f, 1e-3);
    EXPECT_EQ(s.started("PopUp_Sound"), 1);
    for (int star = 1; star <= 5; ++star) {
        // Peaks are 0.2 s apart: star 1 at 0.2 s after landing, star 5 at 1.0 s. Each star is back
        // at 1.0 when the next one peaks, and the last is back at 1.2 s.
        s.run_for(0.2);
        SCOPED_TRACE(testing::Message() << "star " << star << " at its peak");
        for (int i = 1; i <= 5; ++i)
            EXPECT_NEAR(s.star(i), i == star ? 1.2f : 1.0f, 1e-4) << "R_Star" << i;
    }
    s.run_for(0.2);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(s.star(i), 1.0f, 1e-4) << "R_Star" << i;
}

TEST(RatePopup, RatingOpensTheRatePageAndTheButtonsSendThePopupAway) {
    struct Press {
        const char* op;
        void (Rateus_Script::*press)();
        const char* sound;
        bool opens_rate_page;
    };
    const Press presses[] = {
        {"rate_btn", &Rateus_Script::rate_btn, "Button_Sound1", true},
        {"no_thanks", &Rateus_Script::no_thanks, "Button_Sound2", false},
    };
    for (const Press& p : presses) {
        RatePopup s;
        s.time_until_it_moves();
        // Two seconds cover the rest of the slide and the 1.2 s of star pulses, so the press meets
        // a popup at rest.
        s.run_for(2);
        (s.script->*p.press)();
        EXPECT_EQ(s.started(p.sound), 1) << p.op;
        EXPECT_EQ(s.browser.opened().size(), p.opens_rate_page ? 1u : 0u) << p.op;
        if (p.opens_rate_page) {
            EXPECT_EQ(s.browser.opened()[0], GameSettings::get(s.engine).rate_url);
        }
        s.run_for(0.4);
        EXPECT_NEAR(s.popup_y(), -4.5f, 1e-3) << p.op << ": waits before it leaves";
        s.run_for(0.3);
        EXPECT_NEAR(s.popup_y(), kAway, 1e-3) << p.op;
        EXPECT_TRUE(s.popup->active_self()) << p.op << ": moved away, not removed";
    }
}

TEST(RatePopup, ASecondTapWhileItLeavesOpensNothingMore) {
    RatePopup s;
    s.time_until_it_moves();
    s.run_for(2);
    s.script->rate_btn();
    s.run_for(0.1);
    // The popup has not begun to leave 0.1 s after the first tap, so later taps must be refused
    // from that tap on and not from the start of the slide.
    s.script->rate_btn();
    s.script->no_thanks();
    EXPECT_EQ(s.browser.opened().size(), 1u);
    EXPECT_EQ(s.started("Button_Sound2"), 0);
    s.run_for(0.6);
    EXPECT_NEAR(s.popup_y(), kAway, 1e-3);
}

}  // namespace
