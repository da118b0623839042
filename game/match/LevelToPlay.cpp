/*
 * Makes sure GameManager describes a level before match play reads it. A level already named there
 * is returned untouched; otherwise the first stored level is copied in, with its hand and shape
 * indices turned into sprite names through the rig's tables. If none is stored, the level
 * selection is requested and GameManager comes back with its level name still empty, so a caller
 * must cope with that.
 */
#include "game/match/LevelToPlay.h"

#include <string>

#include "engine/runtime/engine.h"
#include "game/match/LevelRecord.h"
#include "game/match/LevelTile.h"
#include "game/shell/GameKeys.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/NailRig.h"

namespace {

// A level stored with longer tables than today's shows entry 0, as its tile
// does.
std::string name_at(const NailRig::Sprites& table, int index) {
    if (table.empty()) return {};
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < table.size();
    const lq::Sprite* sprite = table[inside ? static_cast<std::size_t>(index) : 0];
    return sprite ? sprite->name : std::string();
}

}  // namespace

const GameManager& level_to_play(NailRig& play) {
    GameManager& game = GameManager::Instance();
    if (!game.current_level_name.empty()) return game;
    const SceneLookup scene(play);
    lq::Engine& engine = play.engine();
    const lq::Store& store = engine.store();
    if (store.get_int(store_key::kFirst) != 1 || store.get_int(store_key::kLevels) < 1) {
        scene.log("no level was chosen and none is stored; opening the level selection");
        engine.scenes.load(screen::kMatchSelection);
        return game;
    }
    constexpr int kFirstLevel = 0;
    const LevelRecord level = LevelRecord::load(store, kFirstLevel);
    game.current_level = tile::caption(engine, kFirstLevel);
    // A name that is no longer empty makes a later call return at the top.
    game.current_level_name = store_key::level(kFirstLevel);
    game.hand_color = name_at(play.hands, level.hand);
    game.nail_design = name_at(play.thumb, level.nail_style);
    for (std::size_t n = 0; n < level.nails.size(); ++n) {
        // nail_fields holds pointers to members in the same thumb-first order as level.nails. The
        // stored pattern size isn't handed over.
        const GameManager::NailFields& fields = GameManager::nail_fields()[n];
        const NailRecord& nail = level.nails[n];
        game.*fields.polish = nail.color;
        game.*fields.pattern = nail.pattern;
        game.*fields.pattern_color = nail.pattern_color;
        game.*fields.sticker = nail.sticker;
    }
    scene.log("no level was chosen; playing " + game.current_level);
    return game;
}
