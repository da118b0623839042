/*
 * Copies the level record in GameManager into a MatchTarget, nail by nail, through the member
 * pointers in GameManager::nail_fields().
 */
#include "game/match/MatchTarget.h"

MatchTarget MatchTarget::from(const GameManager& g) {
    MatchTarget t;
    t.hand = g.hand_color;
    t.shape = g.nail_design;
    for (std::size_t n = 0; n < t.nails.size(); ++n) {
        const GameManager::NailFields& f = GameManager::nail_fields()[n];
        t.nails[n] = {g.*f.polish, g.*f.pattern, g.*f.pattern_color, g.*f.sticker};
    }
    return t;
}
