#pragma once
// The hand spa played correctly from wherever it was left: each step not yet
// done worked with its tool, mark by mark, as long as each mark asks, then
// Next to the mode selection.
#include <string>

#include "game/spa/Hand_Spa_Drag.h"
#include "game/spa/Hand_Spa_Script.h"
#include "tests/game/fingers/correct_play.h"
#include "tests/game/spa/spa_screen.h"

namespace fingers {

inline std::string play_spa_to_done(GameInProcess& g) {
    auto* spa = g.find<Hand_Spa_Script>();
    if (!spa) return "the spa has no script";
    bool Hand_Spa_Script::*const done[] = {
        &Hand_Spa_Script::_hand_dust_helper,   &Hand_Spa_Script::_hand_soap_helper,
        &Hand_Spa_Script::_hand_injury_helper, &Hand_Spa_Script::_hand_pimple_helper,
        &Hand_Spa_Script::_hand_all_helper,    &Hand_Spa_Script::_hand_nail_helper,
    };
    auto at = [&](const std::string& name) {
        Object* o = g.engine().find(name);
        return o ? o->transform().position().xy() : Vec2{0, 0};
    };
    for (std::size_t k = 0; k < spa_test::steps().size(); ++k) {
        if (spa->*done[k]) continue;
        const spa_test::Step& step = spa_test::steps()[k];
        Object* tool = g.engine().find(step.tool);
        if (!tool) return std::string("no ") + step.tool;
        for (int f = 0; f < 180 && !tool->get<Hand_Spa_Drag>(); ++f) g.frame();
        if (!tool->get<Hand_Spa_Drag>() || !g.on_screen(*tool))
            return std::string(step.tool) + " never came to hand";
        g.press(at(step.tool));
        const Object* end = tool->find_child("Working_End");
        for (const std::string& mark : step.marks) {
            // The finger moves so that the tool's working end lands on the mark.
            const Vec2 from = (end ? end : tool)->transform().position().xy();
            const Vec2 to = at(mark);
            g.move({g.finger().x + to.x - from.x, g.finger().y + to.y - from.y}, 1);
            g.frames(step.frames_per_mark - 1);
        }
        g.lift();
        g.seconds(0.7);
        if (!(spa->*done[k])) return std::string(step.tool) + "'s step was not done";
    }
    g.seconds(0.5);
    if (std::string e = tap_or_say(g, "Next"); !e.empty()) return "after the last step, " + e;
    g.seconds(0.5);
    if (g.engine().scenes.current_index() != screen::kModeSelection)
        return "Next did not lead to the mode selection";
    return {};
}

}  // namespace fingers
