/*
 * Builds the one shared record on first use and supplies a table of member pointers, through which
 * a caller reaches the polish, pattern, pattern colour and sticker of a nail by its finger index.
 */
#include "game/shell/GameManager.h"

GameManager& GameManager::Instance() {
    // Deliberately leaked: it must outlive every screen, including the
    // static destructors that run while the process ends.
    static GameManager* instance = new GameManager();
    return *instance;
}

const std::array<GameManager::NailFields, 5>& GameManager::nail_fields() {
    // The rows hold pointers to members, not values, so the table never goes stale: entry 2's
    // sticker, applied to the record, is finger2_sticker.
    static const std::array<NailFields, 5> fields = {{
        {&GameManager::thumb_nail_color, &GameManager::thumb_pattern,
         &GameManager::thumb_pattern_color, &GameManager::thumb_sticker},
        {&GameManager::finger1_nail_color, &GameManager::finger1_pattern,
         &GameManager::finger1_pattern_color, &GameManager::finger1_sticker},
        {&GameManager::finger2_nail_color, &GameManager::finger2_pattern,
         &GameManager::finger2_pattern_color, &GameManager::finger2_sticker},
        {&GameManager::finger3_nail_color, &GameManager::finger3_pattern,
         &GameManager::finger3_pattern_color, &GameManager::finger3_sticker},
        {&GameManager::finger4_nail_color, &GameManager::finger4_pattern,
         &GameManager::finger4_pattern_color, &GameManager::finger4_sticker},
    }};
    return fields;
}
