// The eight looping effects: where each one is after its first legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "game/shell/ButtonEffect.h"
#include "game/shell/DownArrowEffect.h"
#include "game/shell/DownArrowEffect1.h"
#include "game/shell/LeftArrowEffect.h"
#include "game/shell/RightArrow.h"
#include "game/shell/Rotation.h"
#include "game/shell/Rotstion.h"
#include "game/shell/ScaleBtnEffect.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

using Read = std::function<float(const lq::Object&)>;
// The angle is expected unwrapped: Rotation goes from 5 to -195 in one second and to -595 after
// three, 200 a second, with no folding into a single turn.
const Read kTurn = [](const lq::Object& o) { return o.transform().rotation().z; };
// World and local x differ by the parent's 1, so an effect that mixed up the two spaces would be
// seen here.
const Read kWorldX = [](const lq::Object& o) { return o.transform().position().x; };
const Read kWorldY = [](const lq::Object& o) { return o.transform().position().y; };
const Read kScaleX = [](const lq::Object& o) { return o.transform().local_scale().x; };
const Read kScaleY = [](const lq::Object& o) { return o.transform().local_scale().y; };

struct Probe {
    // Times must rise within a case, because the test steps by the difference from the probe
    // before.
    double after;  // seconds since the effect started
    float value;
};

struct EffectCase {
    const char* name;
    std::function<void(lq::Object&)> attach;
    Read read;
    // The value read straight after opening, before the tween has moved; Rotstion already stands
    // at -30 by then.
    float at_start;
    std::vector<Probe> probes;
};

// Every effect sits on a child at world (2, 1), local (1, 0) under a parent at
// (1, 1), with local scale (0.8, 0.6): positions are world positions.
const EffectCase kEffects[] = {
    {"ButtonEffect",
     [](lq::Object& o) { o.add<ButtonEffect>(); },
     kTurn,
     5,
     {{5.0 / 45, 0}, {10.0 / 45, -5}, {20.0 / 45, 5}, {30.0 / 45, -5}}},
    {"Rotation", [](lq::Object& o) { o.add<Rotation>(); }, kTurn, 5, {{1, -195}, {3, -595}}},
    {"Rotstion",
     [](lq::Object& o) {
         auto& r = o.add<Rotstion>();
         // Both fields are set before the screen opens, as the effect starts in the opening frame.
         // It swings from -30 to 30 in 0.8 s, so it passes 0 at 0.4 s and is back at -30 at 1.6 s.
         r.rotationvalue = 30;
         r.time = 0.8f;
     },
     kTurn,
     -30,
     {{0.4, 0}, {0.8, 30}, {1.6, -30}}},
    {"ScaleBtnEffect x",
     [](lq::Object& o) { o.add<ScaleBtnEffect>(); },
     kScaleX,
     0.8f,
     {{0.5, 0.9f}, {1.0, 0.8f}}},
    {"ScaleBtnEffect y",
     [](lq::Object& o) { o.add<ScaleBtnEffect>(); },
     kScaleY,
     0.6f,
     {{0.5, 0.7f}, {1.0, 0.6f}}},
    {"DownArrowEffect",
     [](lq::Object& o) { o.add<DownArrowEffect>(); },
     kWorldY,
     1,
     {{0.5, 0.9f}, {1.0, 1}}},
    {"DownArrowEffect1",
     [](lq::Object& o) { o.add<DownArrowEffect1>(); },
     kWorldY,
     1,
     {{0.2, 0.9f}, {0.4, 1}}},
    {"LeftArrowEffect",
     [](lq::Object& o) { o.add<LeftArrowEffect>(); },
     kWorldX,
     2,
     {{0.2, 2.1f}, {0.4, 2}}},
    {"RightArrow", [](lq::Object& o) { o.add<RightArrow>(); }, kWorldX, 2, {{0.2, 1.9f}, {0.4, 2}}},
};

// Failure messages show the case's name instead of a dump of the struct.
void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name;
}

class LoopingEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(LoopingEffect, FirstLegsGoBackAndForth) {
    const EffectCase& c = GetParam();
    ShellScreen s(2);
    lq::Object& parent = s.add("Parent", nullptr, {1, 1, 0});
    lq::Object& target = s.add("Target", &parent, {1, 0, 0});
    // Unequal scales tell the axes apart: ScaleBtnEffect adds 0.1 to each, giving 0.9 and 0.7,
    // where a common factor would not.
    target.transform().set_local_scale({0.8f, 0.6f, 1});
    c.attach(target);
    s.open();  // the effect starts in this frame; its tween first moves in the next
    EXPECT_NEAR(c.read(target), c.at_start, 1e-4) << c.name;
    double now = 0;
    for (const Probe& p : c.probes) {
        // The whole gap is run as one long frame: ButtonEffect goes from 10/45 s to 20/45 s in a
        // single step and must land exactly on the end of its leg.
        s.frame(p.after - now);
        now = p.after;
        EXPECT_NEAR(c.read(target), p.value, 1e-3) << c.name << " after " << p.after << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoopingEffect, ::testing::ValuesIn(kEffects), [](const auto& info) {
    std::string name = info.param.name;
    // "ScaleBtnEffect x" becomes "ScaleBtnEffect_x", since a space is not allowed in a test name.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(LoopingEffectDepth, ArrowsMoveInThePlaneOfZeroDepth) {
    ShellScreen s(2);
    // Starts off the zero plane, so the check at the end can tell a depth that was moved to 0 from
    // one left alone. Half a second is this effect's first leg.
    lq::Object& arrow = s.add("Arrow", nullptr, {0, 0, 0.5f});
    arrow.add<DownArrowEffect>();
    s.open();
    s.frame(0.5);
    EXPECT_NEAR(arrow.transform().position().z, 0, 1e-4);
}

}  // namespace
