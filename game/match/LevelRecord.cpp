/*
 * Copies one level's design between a LevelRecord and flat store keys: two integers for the hand
 * and shape, then four strings and two floats per nail. load and save mirror each other, so a
 * field added to one needs the same key and type in the other, or it is lost on the next visit.
 */
#include "game/match/LevelRecord.h"

LevelRecord LevelRecord::load(const lq::Store& store, int level) {
    LevelRecord record;
    record.hand = store.get_int(store_key::level_hand(level));
    record.nail_style = store.get_int(store_key::level_nail_style(level));
    for (int k = 1; k <= kNailCount; ++k) {
        // Keys number the nails from 1 while the array starts at 0, so nail_color(level, 1), the
        // thumb's, lands in nails[0].
        NailRecord& nail = record.nails[static_cast<std::size_t>(k - 1)];
        nail.color = store.get_string(store_key::nail_color(level, k));
        nail.pattern = store.get_string(store_key::nail_pattern(level, k));
        nail.pattern_size = {store.get_float(store_key::nail_pattern_size_x(level, k)),
                             store.get_float(store_key::nail_pattern_size_y(level, k))};
        nail.pattern_color = store.get_string(store_key::nail_pattern_color(level, k));
        nail.sticker = store.get_string(store_key::nail_sticker(level, k));
    }
    return record;
}

void LevelRecord::save(lq::Store& store, int level) const {
    store.set_int(store_key::level_hand(level), hand);
    store.set_int(store_key::level_nail_style(level), nail_style);
    for (int k = 1; k <= kNailCount; ++k) {
        const NailRecord& nail = nails[static_cast<std::size_t>(k - 1)];
        store.set_string(store_key::nail_color(level, k), nail.color);
        store.set_string(store_key::nail_pattern(level, k), nail.pattern);
        store.set_float(store_key::nail_pattern_size_x(level, k), nail.pattern_size.x);
        store.set_float(store_key::nail_pattern_size_y(level, k), nail.pattern_size.y);
        store.set_string(store_key::nail_pattern_color(level, k), nail.pattern_color);
        store.set_string(store_key::nail_sticker(level, k), nail.sticker);
    }
}
