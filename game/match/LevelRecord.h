#pragma once
// One level's target design as the store keeps it, under the keys of
// GameKeys.h: the hand and the nail shape by index into LevelCreater's
// lists, and per nail (0 thumb to 4 finger 4) the polish and pattern
// colours as colour texts, the pattern and the sticker by the studio's
// sprite names, and the pattern's size on the tile. The keys are on players'
// devices, so this record is the only code that names them for a level.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/store/store.h"
#include "game/shell/GameKeys.h"

struct NailRecord {
    std::string color;
    std::string pattern;
    lq::Vec2 pattern_size{1, 1};
    std::string pattern_color;
    std::string sticker;
};

struct LevelRecord {
    int hand = 0;
    int nail_style = 0;
    std::array<NailRecord, kNailCount> nails;

    // Missing keys read as the store's defaults (0, 0.0, "").
    static LevelRecord load(const lq::Store& store, int level);
    void save(lq::Store& store, int level) const;
};
