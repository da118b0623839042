#pragma once
// The one record that carries the player's choices from screen to screen.
// It lives for the whole process and is never saved.
#include <array>
#include <string>

struct GameManager {
    static GameManager& Instance();

    std::string scene_name;
    std::string mode;
    bool select_show = false;

    std::string current_level;
    std::string current_level_name;
    std::string hand_color;
    std::string nail_design;

    std::string thumb_nail_color, finger1_nail_color, finger2_nail_color, finger3_nail_color,
        finger4_nail_color;
    std::string thumb_pattern, finger1_pattern, finger2_pattern, finger3_pattern, finger4_pattern;
    std::string thumb_pattern_color, finger1_pattern_color, finger2_pattern_color,
        finger3_pattern_color, finger4_pattern_color;
    std::string thumb_sticker, finger1_sticker, finger2_sticker, finger3_sticker, finger4_sticker;

    // The design fields of one nail, so that code walks the hand instead of
    // naming the twenty fields above again.
    struct NailFields {
        std::string GameManager::*polish;
        std::string GameManager::*pattern;
        std::string GameManager::*pattern_color;
        std::string GameManager::*sticker;
    };
    // Entry 0 is the thumb, 1 to 4 finger 1 to finger 4.
    static const std::array<NailFields, 5>& nail_fields();
};
