#pragma once
// Free mode played correctly from wherever the screen was left: back to the
// whole hand, every nail without its star given a polish, a pattern in a
// colour and a size and a sticker (chosen at random among what is in
// reach) and finished, then the final screen and a picture in the album.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/studio/Free_Mode_Script.h"
#include "tests/game/fingers/correct_play.h"

namespace fingers {

namespace free_play {

// One of the buttons in reach, drawn at random; null when none is.
inline Object* any_in_reach(GameInProcess& g, const std::vector<Object*>& buttons) {
    std::vector<Object*> in_reach;
    for (Object* b : buttons)
        if (b && enabled_button(*b) && g.on_screen(*b)) in_reach.push_back(b);
    if (in_reach.empty()) return nullptr;
    return in_reach[static_cast<std::size_t>(
        g.rng.range_inclusive(0, static_cast<int>(in_reach.size()) - 1))];
}

// The children of a panel that carry a look on their child `look` (the
// panel's own Done button carries none); with `look` < 0, the child 0 of
// each (a sticker in its slot).
inline std::vector<Object*> choices(const Object* panel, int look) {
    std::vector<Object*> out;
    for (std::size_t j = 0; panel && j < panel->child_count(); ++j) {
        Object* c = panel->child(j);
        if (look < 0)
            out.push_back(c->child(0));
        else if (c->child(static_cast<std::size_t>(look)))
            out.push_back(c);
    }
    return out;
}

inline bool star_lit(const Free_Mode_Script& s, int i) {
    Object* star = s.nail_stars[static_cast<std::size_t>(i)].get();
    auto* image = star ? star->get<lq::UiImage>() : nullptr;
    return image && image->enabled();
}

inline std::set<std::string> pictures_in(const std::string& folder) {
    std::error_code ec;
    std::set<std::string> names;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); ++it)
        names.insert(it->path().string());
    return names;
}

// Strokes across the open nail, wherever it is zoomed.
inline void paint(GameInProcess& g) {
    for (float y : {-0.6f, 0.2f, 1.0f}) {
        g.press({-1.0f, y});
        g.move({1.0f, y}, 8);
        g.lift();
    }
}

// Nail i opened from the whole hand and designed page by page.
inline std::string design_nail(GameInProcess& g, Free_Mode_Script& s, int i) {
    const std::string nail = kNailNames[i];
    if (!g.tap(nail)) return nail + " is out of reach on the whole hand";
    g.seconds(1.3);
    if (s.child_no2 != i || !s.polish_panel->active_self())
        return nail + " did not open on its polish page";
    Object* polish = any_in_reach(g, choices(s.polish_panel.get(), 1));
    if (!polish || !g.tap(*polish)) return "no polish colour in reach";
    paint(g);
    if (std::string e = tap_or_say(g, "Pattern_Forward"); !e.empty()) return e;
    g.seconds(0.8);
    if (!s.pattern_panel->active_self()) return "the pattern page did not open";
    Object* pattern = any_in_reach(g, choices(s.pattern_panel.get(), 0));
    Object* colours = s.pattern_color_panel ? s.pattern_color_panel->child(0) : nullptr;
    Object* colour = any_in_reach(g, choices(colours, 1));
    if (!pattern || !g.tap(*pattern) || !colour || !g.tap(*colour))
        return "no pattern or pattern colour in reach";
    if (std::string e = slide_to(g, "Pattern_Slider", 0.25f); !e.empty()) return e;
    const std::string pattern_shown = sprite_of(s.rig_nail(i)->child(rig::kPattern));
    if (pattern_shown != image_sprite(pattern->child(0)))
        return nail + " shows " + pattern_shown + ", not the pattern chosen";
    if (std::string e = tap_or_say(g, "Sticker_Forward"); !e.empty()) return e;
    g.seconds(0.8);
    if (!s.sticker_panel->active_self()) return "the sticker page did not open";
    Object* sticker = any_in_reach(g, choices(s.sticker_panel.get(), -1));
    if (!sticker || !g.tap(*sticker)) return "no sticker in reach";
    if (sprite_of(s.rig_nail(i)->child(rig::kSticker)) != image_sprite(sticker))
        return nail + " does not wear the sticker chosen";
    if (std::string e = tap_or_say(g, "All_Done"); !e.empty()) return e;
    g.seconds(2.9);
    if (!star_lit(s, i)) return nail + "'s star did not light";
    return {};
}

}  // namespace free_play

inline std::string play_free_design_to_album(GameInProcess& g) {
    using namespace free_play;
    if (!settle(g)) return "free mode never stopped moving";
    if (std::string e = dismiss_popups(g); !e.empty()) return e;
    auto* s = g.find<Free_Mode_Script>();
    if (!s) return "free mode has no script";
    // A picture being taken hides the final screen's buttons for a moment.
    Object* camera = g.engine().find("Camera_btn");
    for (int f = 0; f < 60 * 5 && camera && !camera->active_in_hierarchy(); ++f) g.frame();
    if (Object* back = g.engine().find("Back"); back && g.on_screen(*back)) {
        g.tap(*back);
        settle(g);
        g.seconds(0.5);
    }
    if (s->main_panel->active_self()) {
        if (std::string e = tap_or_say(g, "Hand_Back_Button"); !e.empty()) return e;
        settle(g);
        g.seconds(0.5);
    }
    for (int i = 0; i < rig::kNails; ++i) {
        if (star_lit(*s, i)) continue;
        if (std::string e = design_nail(g, *s, i); !e.empty()) return e;
    }
    if (!s->main_helper) return "every nail was opened but Next is not offered";
    if (std::string e = tap_or_say(g, "Next"); !e.empty()) return e;
    g.seconds(1.0);
    // A picture the quick taps asked for may still be on its way: the camera
    // comes back once it is taken.
    for (int f = 0; f < 60 * 10 && camera && !g.on_screen(*camera); ++f) g.frame();
    const std::set<std::string> before = pictures_in(g.album_folder());
    const std::size_t said = g.engine().log.mark();
    if (std::string e = tap_or_say(g, "Camera_btn"); !e.empty()) return "on the final screen, " + e;
    // The picture is written by another thread at its own pace, and one
    // asked for before may land first: what counts is a new picture whose
    // saving was said.
    for (int f = 0; f < 60 * 60; ++f) {
        if (g.engine().log.contains_since(said, "Success : "))
            for (const std::string& line : g.engine().log.lines())
                if (line.rfind("Success : ", 0) == 0 && !before.count(line.substr(10)) &&
                    std::filesystem::exists(line.substr(10)))
                    return g.engine().log.contains_since(said, "Error : ")
                               ? "the album said an error about the design's picture"
                               : "";
        g.frame();
        if (f > 60) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return "the design's picture is not in the album";
}

}  // namespace fingers
