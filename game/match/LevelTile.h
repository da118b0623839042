#pragma once
// The level tile of the level selection, a copy of LevelCreater's level_bg
// under "Container", named after its level's key ("Level3"). Child 0 is the
// hand, children 1 to 5 the nails (thumb first), each showing the nail
// shape and holding its layers by child index; child 6 is the caption
// ("Level 4"), child 7 the holder of the completion mark (its child 0).
// LevelCreater draws the tiles and Match_Selection_Script reads the tapped
// one, so both reach the parts through here.
#include <cstddef>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/string_table.h"
#include "game/shell/SceneObjects.h"

namespace tile {
enum Layer : std::size_t { kPolish = 0, kPattern = 1, kOverlay = 2, kSticker = 3 };
constexpr std::size_t kHand = 0;
constexpr std::size_t kCaption = 6;
constexpr std::size_t kMarkHolder = 7;

// Nail n (1 thumb to 5 finger 4) and one of its layers; null, logged under
// the lookup's script, when the tile lacks it.
inline lq::Object* nail(const SceneLookup& scene, lq::Object* tile, int n) {
    return scene.child(tile, static_cast<std::size_t>(n));
}
inline lq::Object* layer(const SceneLookup& scene, lq::Object* tile, int n, Layer layer) {
    return scene.child(nail(scene, tile, n), layer);
}
// The caption of level i's tile in the player's language, which match play
// shows as well.
inline std::string caption(const lq::World& world, int level) {
    return lq::tr(world, {"level.caption", "Level {n}"}, {{"n", std::to_string(level + 1)}});
}

inline lq::Object* completion_mark(const SceneLookup& scene, lq::Object* tile) {
    return scene.child(scene.child(tile, kMarkHolder), 0);
}
}  // namespace tile
