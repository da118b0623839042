#pragma once
// The level list played correctly from wherever it was left: a level in
// reach tapped opens match play with that level's target.
#include <string>
#include <vector>

#include "game/match/Match_Mode_Script.h"
#include "game/shell/GameManager.h"
#include "tests/game/fingers/correct_play.h"

namespace fingers {

inline std::string open_a_level(GameInProcess& g) {
    if (!settle(g)) return "the level list never stopped moving";
    if (std::string e = dismiss_popups(g); !e.empty()) return e;
    std::vector<Object*> in_reach;
    for (int i = 0; i < kLevelCount; ++i)
        if (Object* tile = g.engine().find(store_key::level(i)))
            if (enabled_button(*tile) && g.on_screen(*tile)) in_reach.push_back(tile);
    if (in_reach.empty()) return "no level is in reach";
    Object* tile = in_reach[static_cast<std::size_t>(
        g.rng.range_inclusive(0, static_cast<int>(in_reach.size()) - 1))];
    const std::string name = tile->name();
    g.tap(*tile);
    g.frames(3);
    if (g.engine().scenes.current_index() != screen::kMatchPlay)
        return "tapping " + name + " did not open match play";
    auto* play = g.find<Match_Mode_Script>();
    if (!play || GameManager::Instance().current_level_name != name || play->target().hand.empty())
        return "match play did not open " + name;
    return {};
}

}  // namespace fingers
