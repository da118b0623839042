/*
 * Checks the moving hand that shows a first-time player what to do with the soap bottle. The tests
 * step the scene to absolute times built from SpaFirstHint's own constants and sample the hand's
 * place and opacity there. A pick-up, or a finished visit in the store, must keep it away.
 */
#include "game/spa/SpaFirstHint.h"

#include <gtest/gtest.h>

#include "engine/input/camera.h"
#include "tests/game/spa/spa_screen.h"

namespace {
using spa_test::SpaScreen;

const lq::Rect kView{{-lq::Camera::kWidth / 2, -lq::Camera::kHeight / 2},
                     {lq::Camera::kWidth / 2, lq::Camera::kHeight / 2}};

bool inside(const lq::Rect& inner, const lq::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Seconds from the screen's first frame to where a round of the hand is.
void until(SpaScreen& s, double t) {
    // Runs the frames still missing to time t, rounded to the nearest frame. A t already passed
    // runs none, so calls must go forward in time.
    s.seconds(t - s.engine.clock.time());
}

TEST(SpaFirstHint, OnAFirstVisitTheHandSlidesFromTheGlowingToolToItsMarkAgainAndAgain) {
    SpaScreen s;
    EXPECT_FALSE(s.shown("First_Hint")) << "not during the opening";
    const double first = SpaFirstHint::kFirstShown;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const double start = first + round * SpaFirstHint::kRound;
        until(s, start + 0.5);
        ASSERT_TRUE(s.shown("First_Hint"));
        EXPECT_GT(s.alpha("First_Hint"), 0.9f);
        EXPECT_TRUE(s.sprite("Soap_Bottle").world_bounds().contains(s.at("First_Hint")))
            << "the fingertip presses on the bottle";
        EXPECT_TRUE(inside(s.sprite("First_Hint").world_bounds(), kView));
        until(s, start + 1.85);
        EXPECT_TRUE(s.sprite("Hand_Dust1").world_bounds().contains_strictly(s.at("First_Hint")))
            << "and ends on the dirt spot the bottle works";
        EXPECT_TRUE(inside(s.sprite("First_Hint").world_bounds(), kView));
        // 0.05 s is 3 frames before the next round starts.
        until(s, start + SpaFirstHint::kRound - 0.05);
        EXPECT_LT(s.alpha("First_Hint"), 0.05f) << "each round fades out before the next";
    }
}

TEST(SpaFirstHint, TheFirstPickUpPutsTheHandAwayForTheVisit) {
    for (double at : {1.2, 2.2, 3.4}) {
        SCOPED_TRACE(at);
        // A fresh screen for each time, since one pick-up puts the hand away for good.
        SpaScreen s;
        until(s, at);
        s.pick_up("Soap_Bottle");
        EXPECT_FALSE(s.shown("First_Hint"));
        s.release();
        // Waiting three rounds after the release shows that the hand is gone, not merely hidden
        // while the bottle is held.
        s.seconds(3 * SpaFirstHint::kRound);
        EXPECT_FALSE(s.shown("First_Hint"));
    }
}

TEST(SpaFirstHint, APlayerWhoFinishedTheSpaBeforeIsNotShown) {
    SpaScreen s(1);
    s.seconds(2 * SpaFirstHint::kRound);
    EXPECT_FALSE(s.shown("First_Hint"));
}

}  // namespace
