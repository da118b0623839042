#pragma once
// The level list played correctly from wherever it was left: a level in
// reach tapped opens match play with that level's target.
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "game/match/Match_Mode_Script.h"
#include "game/shell/GameManager.h"
#include "tests/game/fingers/correct_play.h"

namespace fingers {

inline std::string open_a_level(GameInProcess& g) {
    if (!settle(g)) return "the level list never stopped moving";
    if (std::string e = dismiss_popups(g); !e.empty()) return e;
    // A tap on a list still gliding from a swipe only stops it: the player
    // waits for it to come to rest.
    Object* first = g.engine().find(store_key::level(0));
    if (!first) return "the list has no levels";
    Vec2 was = lq::press_point(*first);
    for (int still = 0, f = 0; still < 10 && f < 60 * 10; ++f) {
        g.frame();
        const Vec2 now = lq::press_point(*first);
        still = now.x == was.x && now.y == was.y ? still + 1 : 0;
        was = now;
    }
    // A tile is in reach where the list shows it: its middle may be on
    // screen and still cut off by the list's frame.
    auto* events = g.engine().service<lq::EventSystem>();
    if (!events) return "the list takes no taps";
    std::vector<Object*> in_reach;
    for (int i = 0; i < kLevelCount; ++i)
        if (Object* tile = g.engine().find(store_key::level(i)))
            if (enabled_button(*tile) && g.on_screen(*tile) &&
                lq::EventSystem::press_target(events->element_at(lq::press_point(*tile))) == tile)
                in_reach.push_back(tile);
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
