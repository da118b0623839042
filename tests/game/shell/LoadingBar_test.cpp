/*
 * Plays the sliding loading bar on the two screens that share it and checks where the mask and
 * dots stand as each stage lands, then which screen follows. Each row of kBars goes through build,
 * which puts the matching script and the bar's objects on a bare screen before it opens. The
 * parameterised test then steps the clock from checkpoint to checkpoint, so the checkpoints must
 * be in rising order of time. The last test runs the loading screen with no bar objects at all.
 */
#include "game/shell/LoadingBar.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/shell/Loading_Script.h"
#include "game/shell/Splash_Script.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

// The consent splash (with consent on record) and the loading screen play
// the same bar; only the pause between its middle stages differs.
struct BarCase {
    const char* screen_name;
    // Also decides in build which of the two scripts is attached.
    int index;
    double pause;
    // One second plus three pauses: 1 + 3 * 1.5 = 5.5 for the splash and 1 + 3 * 2 = 7 for the
    // loading screen.
    double total;
    int next;
};

const BarCase kBars[] = {
    {"consent splash", screen::kConsentSplash, 1.5, 5.5, screen::kMainMenu},
    {"loading screen", screen::kLoading, 2.0, 7.0, screen::kModeSelection},
};

void PrintTo(const BarCase& bar, std::ostream* out) {
    *out << bar.screen_name;
}

class LoadingBarTest : public ::testing::TestWithParam<BarCase> {};

// Everything is added before the screen opens, and the screen is handed back so that the caller
// can chain open(). Mask and dots start at x 0 and y -2.
ShellScreen& build(ShellScreen& s, const BarCase& bar) {
    for (const char* name : {"DepthMask", "Dot1", "Dot2", "Dot3"}) s.add(name, nullptr, {0, -2, 0});
    lq::Object& script = s.add("Script");
    if (bar.index == screen::kConsentSplash) {
        s.engine.store().set_int(store_key::kConsent, 1);
        script.add<Splash_Script>().Consent = &s.add("Consent");
    } else {
        // The loading screen takes its destination from here; with an unknown or empty name it
        // would end on the main menu instead of the mode selection.
        GameManager::Instance().scene_name = destination::kSelection;
        script.add<Loading_Script>();
    }
    return s;
}

TEST_P(LoadingBarTest, StagesLandInTurnAndTheScreenChangesAtTheEnd) {
    const BarCase& bar = GetParam();
    ShellScreen s(bar.index);
    build(s, bar).open();
    const double p = bar.pause;
    struct Checkpoint {
        double at;
        float mask, dot1, dot2, dot3;
        double tolerance;
    };
    // Each stage starts a 0.5 s slide, so it has landed 0.5 s after it began;
    // the last one lands as the screen changes, so it is seen a frame short.
    const Checkpoint stages[] = {
        {0.5, 0, 0, 0, 0, 1e-4},
        {1.0, 0.73f, 0, 0, 0, 1e-4},
        {1.0 + p, 1.35f, 0.498f, 0, 0, 1e-4},
        {1.0 + 2 * p, 2.06f, 0.498f, 0.729f, 0, 1e-4},
        {bar.total - kFrame, 2.82f, 0.498f, 0.729f, 0.952f, 2e-3},
    };
    double now = 0;
    for (const Checkpoint& c : stages) {
        // run_for takes a length of time, not a moment, so only the gap is run: for the splash,
        // from 1.0 to 2.5 is 1.5 s.
        s.run_for(c.at - now);
        now = c.at;
        SCOPED_TRACE(testing::Message() << bar.screen_name << " at " << c.at << " s");
        EXPECT_NEAR(s.x("DepthMask"), c.mask, c.tolerance);
        EXPECT_NEAR(s.x("Dot1"), c.dot1, c.tolerance);
        EXPECT_NEAR(s.x("Dot2"), c.dot2, c.tolerance);
        EXPECT_NEAR(s.x("Dot3"), c.dot3, c.tolerance);
        EXPECT_FLOAT_EQ(s.engine.find("DepthMask")->transform().local_position().y, -2)
            << "moves are x alone";
    }
    // The last checkpoint is one frame short of the total, so the old screen must still be up here
    // and the next frame must change it.
    EXPECT_EQ(s.screen(), bar.index) << bar.screen_name << " left early";
    s.frame();
    EXPECT_EQ(s.screen(), bar.next) << bar.screen_name;
}

INSTANTIATE_TEST_SUITE_P(BothScreens, LoadingBarTest, ::testing::ValuesIn(kBars),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // screen_name with its space cannot be used.
                             return info.param.index == 1 ? "ConsentSplash" : "LoadingScreen";
                         });

TEST(LoadingBar, MissingObjectsAreNamedInTheLogAndTheBarStillEnds) {
    ShellScreen s(3);
    GameManager::Instance().scene_name = destination::kSelection;
    s.add("Script").add<Loading_Script>();
    s.open();
    // Seven seconds is the loading bar's full length, so the screen must change on time even
    // though there was nothing to slide.
    s.run_for(7);
    EXPECT_TRUE(s.engine.log.contains("Loading_Script: no object \"DepthMask\""));
    EXPECT_TRUE(s.engine.log.contains("Loading_Script: no object \"Dot3\""));
    EXPECT_EQ(s.screen(), screen::kModeSelection);
}

}  // namespace
