#pragma once
// The design a match level asks for, as the level selection handed it over
// in GameManager: the hand and the nail shape by sprite name, and per nail
// (0 thumb, 1 to 4 finger 1 to finger 4) the polish and pattern colours as
// colour texts, the pattern and the sticker by sprite name.
#include <array>
#include <string>

#include "game/shell/GameManager.h"

struct NailTarget {
    std::string polish_color;
    std::string pattern;
    std::string pattern_color;
    std::string sticker;
};

struct MatchTarget {
    std::string hand;
    std::string shape;
    std::array<NailTarget, 5> nails;

    static MatchTarget from(const GameManager& record);
};
