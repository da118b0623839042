#pragma once
// Match play played correctly from wherever the screen was left, by the
// target the level handed over: the hand and the shape, then every nail not
// yet finished from the step it is on (polish painted over and Done, the
// pattern in its colour at a size the level takes, the sticker dropped on
// its guide), until the level is marked completed in the store.
#include <string>

#include "game/match/Match_Mode_Script.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameManager.h"
#include "tests/game/fingers/correct_play.h"

namespace fingers {

namespace match_play {

inline std::string tint_text(const Object* o) {
    auto* image = o ? o->get<lq::UiImage>() : nullptr;
    return image ? color_text(image->tint) : std::string();
}

// The button among a panel's children whose look (on its child `look`)
// `is` the one wanted; with `look` < 0, the sticker in each slot.
inline Object* button_showing(const Object* panel, int look,
                              const std::function<bool(const Object*)>& is) {
    for (std::size_t j = 0; panel && j < panel->child_count(); ++j) {
        Object* c = panel->child(j);
        Object* button = look < 0 ? c->child(0) : c;
        Object* face = look < 0 ? button : c->child(static_cast<std::size_t>(look));
        if (button && face && enabled_button(*button) && is(face)) return button;
    }
    return nullptr;
}

// Eight strokes across the zoomed nail: enough polish for the check.
inline void paint(GameInProcess& g) {
    for (int stroke = 0; stroke < 8; ++stroke) {
        const float y = -0.9f + 0.35f * static_cast<float>(stroke);
        g.press({-1.3f, y});
        g.move({1.3f, y}, 12);
        g.lift();
    }
}

inline std::string polish_step(GameInProcess& g, Match_Mode_Script& s, const NailTarget& want) {
    Object* button = button_showing(s.polish_panel.get(), 1, [&](const Object* face) {
        return tint_text(face) == want.polish_color;
    });
    if (!button || !g.tap(*button)) return "the polish " + want.polish_color + " is out of reach";
    paint(g);
    if (std::string e = tap_or_say(g, "Done"); !e.empty()) return e;
    g.frames(6);
    if (!s.pattern_panel->active_self()) return "the painted polish was not taken";
    g.seconds(3.2);
    return {};
}

inline std::string pattern_step(GameInProcess& g, Match_Mode_Script& s, const NailTarget& want) {
    Object* pattern = button_showing(s.pattern_panel.get(), 0, [&](const Object* face) {
        return image_sprite(face) == want.pattern;
    });
    Object* colours = s.pattern_color_panel ? s.pattern_color_panel->child(0) : nullptr;
    Object* colour = button_showing(
        colours, 1, [&](const Object* face) { return tint_text(face) == want.pattern_color; });
    if (!pattern || !g.tap(*pattern)) return "the pattern " + want.pattern + " is out of reach";
    if (!colour || !g.tap(*colour)) return "the colour " + want.pattern_color + " is out of reach";
    // A size the quick taps left right already counts: the right colour then
    // finishes the step.
    if (!s.sticker_panel->active_self())
        if (std::string e = slide_to(g, "Pattern_Slider", 0.25f); !e.empty()) return e;
    g.frames(6);
    if (!s.sticker_panel->active_self()) return "the right pattern, colour and size were not taken";
    g.seconds(3.2);
    return {};
}

inline std::string sticker_step(GameInProcess& g, Match_Mode_Script& s, int i,
                                const NailTarget& want) {
    Object* button = button_showing(s.sticker_panel.get(), -1, [&](const Object* face) {
        return image_sprite(face) == want.sticker;
    });
    if (!button || !g.tap(*button)) return "the sticker " + want.sticker + " is out of reach";
    Object* sticker = s.rig_nail(i)->child(rig::kSticker);
    Object* guide = s.rig_nail(i)->child(rig::kStickerGuide);
    g.press(sticker->transform().position().xy());
    g.move(guide->transform().position().xy(), 8);
    g.lift();
    g.seconds(3);
    if (!s.nails_done[static_cast<std::size_t>(i)]) return "the sticker on its guide was not taken";
    return {};
}

// Nail i from the step its page is on.
inline std::string finish_nail(GameInProcess& g, Match_Mode_Script& s, int i) {
    const NailTarget& want = s.target().nails[static_cast<std::size_t>(i)];
    const std::string nail = kNailNames[i];
    if (s.polish_panel->active_self())
        if (std::string e = polish_step(g, s, want); !e.empty()) return nail + ": " + e;
    if (s.pattern_panel->active_self())
        if (std::string e = pattern_step(g, s, want); !e.empty()) return nail + ": " + e;
    if (s.sticker_panel->active_self())
        if (std::string e = sticker_step(g, s, i, want); !e.empty()) return nail + ": " + e;
    if (!s.nails_done[static_cast<std::size_t>(i)]) return nail + " was left unfinished";
    return {};
}

// Presses `button` (at most a round of `presses`) until `right` holds.
inline bool press_until(GameInProcess& g, const char* button, int presses,
                        const std::function<bool()>& right) {
    for (int p = 0; p < presses && !right(); ++p)
        if (!g.tap(button)) return false;
    return right();
}

}  // namespace match_play

inline std::string play_match_level(GameInProcess& g) {
    using namespace match_play;
    if (!settle(g)) return "match play never stopped moving";
    if (std::string e = dismiss_popups(g); !e.empty()) return e;
    auto* s = g.find<Match_Mode_Script>();
    if (!s) return "match play has no script";
    const MatchTarget& target = s->target();
    if (s->main_panel->active_self())
        if (std::string e = finish_nail(g, *s, s->child_no); !e.empty()) return e;
    Object* hand = g.engine().find("Main_Hand");
    if (!press_until(g, "Hand_Button", rig::kShapes,
                     [&] { return sprite_of(hand) == target.hand; }))
        return "the hand " + target.hand + " never came";
    Object* thumb = hand->child(0)->child(rig::kShape);
    Object* shape_button = g.engine().find("Nails_Button");
    // The shape is judged when pressed: a right one shown by chance still
    // asks for a round of presses.
    if (!press_until(g, "Nails_Button", 2 * rig::kShapes + 1, [&] {
            return sprite_of(thumb) == target.shape && !enabled_button(*shape_button);
        }))
        return "the shape " + target.shape + " never opened the nails";
    for (int i = 0; i < rig::kNails; ++i) {
        if (s->nails_done[static_cast<std::size_t>(i)]) continue;
        if (!g.tap(kNailNames[i])) return std::string(kNailNames[i]) + " is out of reach";
        g.seconds(2.4);
        if (!s->main_panel->active_self() || s->child_no != i)
            return std::string(kNailNames[i]) + " did not open";
        if (std::string e = finish_nail(g, *s, i); !e.empty()) return e;
    }
    g.seconds(1);
    const std::string& level = GameManager::Instance().current_level_name;
    if (g.engine().store().get_int(level) != 1) return level + " was not marked completed";
    return {};
}

}  // namespace fingers
