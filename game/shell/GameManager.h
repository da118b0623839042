#pragma once
// The one record that carries the player's choices from screen to screen.
// It lives for the whole process and is never saved.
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
};
