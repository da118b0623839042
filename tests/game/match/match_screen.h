#pragma once
// Match play as the game ships it: assets/scenes/match.json at build index
// 7 with the real sprites, a CPU canvas for the polish surfaces, audio that
// only records what started, and a level target handed over in GameManager
// the way the level selection does. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/automation/object_query.h"
#include "engine/platform/browser.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/match/Match_Mode_Script.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/studio/Color_Manager.h"
#include "tests/game/studio/design_screen.h"

namespace match_test {

using studio_test::kNailNames;

// Palette entries of the shipped scene, by index.
inline lq::Color palette_colour(int j) {
    const char* hex[] = {"e0243c", "ff69b4", "ff7f50", "f4d03f", "98e2c6", "21b08f",
                         "5dade2", "1f3a93", "b57edc", "7d3c98", "e8c4a8", "ffffff"};
    unsigned v = static_cast<unsigned>(std::stoul(hex[j], nullptr, 16));
    return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1};
}

// The target every test plays unless it sets another: the medium hand,
// oval nails (shape 3), and per nail polish j = i, pattern colour j = i + 5.
inline void hand_over_target(const std::string& level_name = "Level3",
                             const std::string& shape = "nail-oval-thumb") {
    GameManager g;
    g.mode = design_mode::kMatch;
    g.current_level = "Level 4";
    g.current_level_name = level_name;
    g.hand_color = "hand-2";
    g.nail_design = shape;
    std::string* polish[] = {&g.thumb_nail_color, &g.finger1_nail_color, &g.finger2_nail_color,
                             &g.finger3_nail_color, &g.finger4_nail_color};
    std::string* pattern[] = {&g.thumb_pattern, &g.finger1_pattern, &g.finger2_pattern,
                              &g.finger3_pattern, &g.finger4_pattern};
    std::string* pattern_colour[] = {&g.thumb_pattern_color, &g.finger1_pattern_color,
                                     &g.finger2_pattern_color, &g.finger3_pattern_color,
                                     &g.finger4_pattern_color};
    std::string* sticker[] = {&g.thumb_sticker, &g.finger1_sticker, &g.finger2_sticker,
                              &g.finger3_sticker, &g.finger4_sticker};
    const char* patterns[] = {"pattern-dots", "pattern-stripes", "pattern-hearts", "pattern-stars",
                              "pattern-zigzag"};
    const char* stickers[] = {"sticker-heart", "sticker-star", "sticker-bow", "sticker-flower",
                              "sticker-crown"};
    for (int i = 0; i < 5; ++i) {
        *polish[i] = color_text(palette_colour(i));
        *pattern[i] = patterns[i];
        *pattern_colour[i] = color_text(palette_colour(i + 5));
        *sticker[i] = stickers[i];
    }
    GameManager::Instance() = g;
}

struct MatchScreen : studio_test::DesignScreen {
    lq::CpuOffscreen canvas;

    // adjust, when given, changes the target before the screen opens.
    explicit MatchScreen(const std::string& level_name = "Level3",
                         const std::string& shape = "nail-oval-thumb",
                         void (*adjust)(GameManager&) = nullptr) {
        engine.provide<lq::Offscreen>(&canvas);
        engine.camera.set_screen(1280, 720);
        hand_over_target(level_name, shape);
        if (adjust) adjust(GameManager::Instance());
        open("match.json", screen::kMatchPlay);
    }

    Match_Mode_Script& script() const { return *named("Match_Mode").get<Match_Mode_Script>(); }
    lq::Object& nail(int i) const { return *named("Main_Hand").child(static_cast<std::size_t>(i)); }
    lq::Object& layer(int i, int child) const {
        return *nail(i).child(static_cast<std::size_t>(child));
    }
    std::string sprite_name(lq::Object& o) const {
        auto* r = o.get<lq::SpriteRenderer>();
        return r ? r->sprite_name() : "";
    }
    bool tappable(int i) const {
        auto* button = nail(i).get<lq::Button>();
        return button && button->enabled() && nail(i).active_in_hierarchy();
    }
    bool logged(const std::string& line) const {
        for (const std::string& l : engine.log.lines())
            if (l == line) return true;
        return false;
    }

    // Presses the shape button until the rig shows the target's shape.
    void show_target_shape() {
        const std::string wanted = GameManager::Instance().nail_design;
        for (int press = 0; press < 8; ++press) {
            tap("Nails_Button");
            if (sprite_name(layer(0, rig::kShape)) == wanted) return;
        }
        ADD_FAILURE() << wanted << " never came";
    }
    void open_nail(int i) {
        tap(kNailNames[i]);
        seconds(2.4);
    }
    lq::Object& panel_button(const std::string& panel, int j) const {
        return *named(panel).child(static_cast<std::size_t>(j));
    }
    void choose_polish(int j) { tap(panel_button("Polish_Panel", j)); }
    // Strokes across the middle of the open nail, enough to cover it.
    void paint_open_nail(int strokes) {
        for (int s = 0; s < strokes; ++s) {
            float y = -0.9f + 0.35f * static_cast<float>(s);
            pointer = {-1.3f, y};
            pressed = true;
            frame();
            for (int k = 1; k <= 12; ++k) {
                pointer = {-1.3f + 2.6f * static_cast<float>(k) / 12, y};
                frame();
            }
            pressed = false;
            frame();
        }
    }
    // One touch of the brush in the middle of the open nail: a spot of
    // polish, not a coat.
    void dab() {
        pointer = {0, 0.4f};
        pressed = true;
        frame();
        pressed = false;
        frame();
    }
    void finish_polish(int i) {
        choose_polish(i);
        paint_open_nail(8);
        tap("Done");
    }
    // The size slider released at v, as a drag of its handle would.
    void release_slider_at(float v) {
        named("Pattern_Slider").get<lq::Slider>()->set_value(v);
        pointer = {0, 2.9f};  // clear of every button
        pressed = true;
        frame();
        pressed = false;
        frame();
    }
};

}  // namespace match_test
