/*
 * Copies the level's design out of the GameManager record. The rows run from thumb to finger4, the
 * nail number used when judging, and their values follow NailTarget's field order because they are
 * assigned by position.
 */
#include "game/match/MatchTarget.h"

MatchTarget MatchTarget::from(const GameManager& g) {
    MatchTarget t;
    t.hand = g.hand_color;
    t.shape = g.nail_design;
    t.nails = {{
        {g.thumb_nail_color, g.thumb_pattern, g.thumb_pattern_color, g.thumb_sticker},
        {g.finger1_nail_color, g.finger1_pattern, g.finger1_pattern_color, g.finger1_sticker},
        {g.finger2_nail_color, g.finger2_pattern, g.finger2_pattern_color, g.finger2_sticker},
        {g.finger3_nail_color, g.finger3_pattern, g.finger3_pattern_color, g.finger3_sticker},
        {g.finger4_nail_color, g.finger4_pattern, g.finger4_pattern_color, g.finger4_sticker},
    }};
    return t;
}
