// Each spa tool held as a player holds it: the part of the picture that
// does the work (the middle of the sponge's and the tissue's face, the
// bottle's body, the tube's nozzle, the remover's loop, the cleaner's tip)
// put over the middle of a mark, on the screens players have. The places
// are read off the tools' pictures, not from the scene's working ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/spa/spa_screen.h"

namespace {
using spa_test::SpaScreen;

struct Hold {
    const char* tool;
    lq::Vec2 held;  // in the tool's own units, from its middle, upright
    std::vector<std::string> marks;
    lq::Vec2 wrong_end;  // a part of the picture that does no work, or {0, 0}
};

// Tool pictures are 180 px to a unit, centred on the tool.
const std::vector<Hold>& holds() {
    static const std::vector<Hold> table = {
        {"Soap_Bottle", {0, 0}, {"Hand_Dust1", "Hand_Dust2"}, {0, -0.55f}},
        {"Sponge", {0, 0}, {"Soap_on_Dust1", "Soap_on_Dust2"}, {0, 0}},
        {"Tube", {0, 0.61f}, {"Hand_Injury1", "Hand_Injury2"}, {0, -0.55f}},
        {"Pimple_Remover", {0, 0.53f}, {"Pimple1", "Pimple2"}, {0, -0.47f}},
        {"Tissue", {0, 0}, {"Soap_Bubble1", "Injury2_Tube2", "Pimple1"}, {0, 0}},
        {"Nail_Cleaner",
         {0, 0.47f},
         {"Nail1_Crack", "Nail2_Crack", "Nail3_Crack", "Nail4_Crack", "Nail5_Crack"},
         {0, -0.5f}},
    };
    return table;
}

// Every mark present and still to be worked, whatever step would show it.
void lay_out_every_mark(SpaScreen& s) {
    for (const char* foam : {"Soap_on_Dust1", "Soap_on_Dust2", "Soap_Bubble1", "Soap_Bubble2"})
        s.named(foam).transform().set_local_scale({0.5f, 0.5f, 1});
    for (const char* cream : {"Injury1_Tube2", "Injury2_Tube2"})
        s.sprite(cream).set_color({1, 1, 1, 1});
}

// Moves the held tool so that its own point `held` lies on `world`.
void put_held_point_on(SpaScreen& s, lq::Vec2 held, lq::Vec2 world) {
    lq::Vec2 now = s.named(s.held).transform().world_matrix().apply(held);
    s.move_to({s.pointer.x + world.x - now.x, s.pointer.y + world.y - now.y});
}

struct Work {
    float scale, alpha;
    std::string picture;
};
Work work_of(SpaScreen& s, const std::string& mark) {
    return {s.scale(mark), s.alpha(mark), s.sprite(mark).sprite_name()};
}

// The object a tool changes when it works a mark.
std::string worked_by(const std::string& tool, const std::string& mark) {
    if (tool == "Soap_Bottle") return mark == "Hand_Dust1" ? "Soap_on_Dust1" : "Soap_on_Dust2";
    if (tool == "Sponge") return mark == "Soap_on_Dust1" ? "Soap_Bubble1" : "Soap_Bubble2";
    if (tool == "Tube") return mark == "Hand_Injury1" ? "Injury_Tube1" : "Injury_Tube2";
    return mark;
}

bool changed(const Work& before, const Work& after) {
    return after.scale > before.scale || after.alpha < before.alpha ||
           after.picture != before.picture;
}

// Whether the tool, picked up and held with its point `held` over the
// mark for a few frames, works it, as a player holding it there would.
bool works_when_held(SpaScreen& s, const Hold& hold, lq::Vec2 held, const std::string& mark) {
    lay_out_every_mark(s);
    if (!s.draggable(hold.tool)) s.named(hold.tool).add<Hand_Spa_Drag>();
    s.pick_up(hold.tool);
    const std::string worked = worked_by(hold.tool, mark);
    const Work before = work_of(s, worked);
    put_held_point_on(s, held, s.at(mark));
    s.hold(3);
    const bool worked_it = changed(before, work_of(s, worked));
    s.release();
    return worked_it;
}

TEST(SpaToolHeld, EachToolWorksAMarkWhereThePlayerSeesItTouch) {
    for (lq::Vec2 screen : {lq::Vec2{1280, 720}, lq::Vec2{2400, 1080}}) {
        for (const Hold& hold : holds()) {
            for (const std::string& mark : hold.marks) {
                SCOPED_TRACE(std::string(hold.tool) + " on " + mark + " at " +
                             std::to_string(static_cast<int>(screen.x)));
                SpaScreen s;
                s.engine.camera.set_screen(static_cast<int>(screen.x), static_cast<int>(screen.y));
                s.open();
                EXPECT_TRUE(works_when_held(s, hold, hold.held, mark)) << "not worked";
            }
        }
    }
}

// The other end of a long tool, or the bottle's foot, is only held there.
TEST(SpaToolHeld, TheEndThatDoesNoWorkLeavesTheMarkAlone) {
    for (const Hold& hold : holds()) {
        if (hold.wrong_end.x == 0 && hold.wrong_end.y == 0) continue;
        const std::string& mark = hold.marks.front();
        SCOPED_TRACE(std::string(hold.tool) + " on " + mark);
        SpaScreen s;
        s.open();
        EXPECT_FALSE(works_when_held(s, hold, hold.wrong_end, mark));
    }
}

}  // namespace
