#include "game/spa/NotYetCue.h"

#include <gtest/gtest.h>

#include "tests/game/spa/spa_screen.h"

namespace {
using spa_test::SpaScreen;

float turn(const SpaScreen& s, const char* tool) {
    return s.named(tool).transform().local_rotation().z;
}

TEST(NotYetCue, AToolPressedOutOfTurnShakesAndBonksThenStandsStraight) {
    SpaScreen s;
    s.open();  // the soap bottle's turn
    lq::Vec2 home = s.at("Tube");
    s.pick_up("Tube");
    EXPECT_EQ(s.started("Wrong_Sound"), 1);
    s.hold(4);
    EXPECT_NE(turn(s, "Tube"), 0) << "it shakes";
    s.move_to({1, 1}, 5);
    EXPECT_FLOAT_EQ(s.at("Tube").x, home.x) << "it does not follow the pointer";
    s.pick_up("Tube");  // pressed again mid-shake: one bonk is enough
    EXPECT_EQ(s.started("Wrong_Sound"), 1);
    s.release();
    s.seconds(0.5);
    EXPECT_FLOAT_EQ(turn(s, "Tube"), 0);
    EXPECT_EQ(s.started("Down_Sound"), 0);

    s.pick_up("Soap_Bottle");  // the one whose turn it is
    EXPECT_EQ(s.started("Wrong_Sound"), 1);
    EXPECT_EQ(s.started("Down_Sound"), 1);
}

// A tool that becomes next while it still shakes is taken by its drag at
// once and tilts as a held tube does.
TEST(NotYetCue, ADragTakesOverAShakingTool) {
    SpaScreen s;
    s.open();
    s.pick_up("Tube");
    s.release();
    s.hold(3);
    s.named("Tube").add<Hand_Spa_Drag>();
    s.pick_up("Tube");
    s.hold(20);
    EXPECT_FLOAT_EQ(s.named("Tube").transform().rotation().z, 152);
}

}  // namespace
