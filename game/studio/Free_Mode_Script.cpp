#include "game/studio/Free_Mode_Script.h"

#include <string>

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/GetName.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/Drag1.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "game/studio/RigFields.h"

namespace {

struct Place2 {
    const char* name;
    lq::Vec2 shown, hidden;
};
// The navigation buttons' two places; each enters and leaves by sliding
// between them.
constexpr Place2 kButtons[] = {
    {"Hand_Button", {-4.03f, -0.62f}, {-6.3f, -0.62f}},
    {"Nails_Button", {-4.03f, 0.71f}, {-6.3f, 0.71f}},
    {"Bg_Button", {-4.03f, -1.93f}, {-6.3f, -1.93f}},
    {"Home", {-4.29f, 2.59f}, {-6.56f, 2.59f}},
    {"Next", {3.84f, 0}, {5.67f, 0}},
    {"Hand_Back_Button", {-4.29f, 2.59f}, {-5.87f, 2.57f}},
    {"Pattern_Forward", {3.82f, 0}, {5.66f, 0}},
    {"Paint_Backward", {-2.76f, 0.99f}, {-6.32f, 0.99f}},
    {"Sticker_Forward", {3.808f, 0}, {6.32f, 0}},
    {"Pattern_Backward", {-3.5f, 0}, {-6.5f, 0}},
    {"Back", {-4.22f, 0}, {-5.5f, 0}},
    {"More", {-4.22f, -1.034f}, {-5.5f, -1.034f}},
    {"Rate", {-4.22f, -2.128f}, {-5.5f, -2.128f}},
    {"Camera_btn", {3.84f, -0.89f}, {5.67f, -0.89f}},
    {"Replay", {3.84f, 0}, {5.67f, 0}},
};
constexpr rig::HomeAnswers kHomeAnswers{{0, -0.506f}, {0.53f, 0}, {0, -0.01f}, {0, 0}};
const char* const kWholeHandButtons[] = {"Hand_Button", "Nails_Button", "Bg_Button"};
const char* const kFinalButtons[] = {"Back", "More", "Rate", "Camera_btn", "Replay"};
const char* const kPageArrows[] = {"Paint_Backward", "Sticker_Forward", "Pattern_Backward",
                                   "Pattern_Forward"};
}  // namespace

void Free_Mode_Script::start() {
    colour_panels_from_palette(Color_Manager::find(engine(), script_name()));
}

std::string_view Free_Mode_Script::paint_mode() const {
    return design_mode::kFree;
}

void Free_Mode_Script::update() {
    if (!main_helper && thumb_helper && finger1_helper && finger2_helper && finger3_helper &&
        finger4_helper)
        main_helper = true;
}

void Free_Mode_Script::button_sound() {
    play_button_sound(scene());
}

void Free_Mode_Script::play(const char* sound) {
    play_sound(scene(), sound);
}

void Free_Mode_Script::slide(std::string_view button, Place place, float seconds, bool linear) {
    for (const Place2& b : kButtons) {
        if (button != b.name) continue;
        lq::Object* o = part(button);
        if (!o) return;
        lq::Vec2 to = place == Place::Shown ? b.shown : b.hidden;
        lq::Tween t = lq::tween::move_local(*o, {to.x, to.y, 0}).duration(seconds);
        if (linear) t.ease(lq::Ease::Linear);
        engine().tweens.add(std::move(t));
        return;
    }
    scene().log("no places for button \"" + std::string(button) + "\"");
}

void Free_Mode_Script::place(std::string_view button, Place where) {
    for (const Place2& b : kButtons)
        if (button == b.name) {
            lq::Vec2 to = where == Place::Shown ? b.shown : b.hidden;
            if (lq::Object* o = part(button)) {
                // A slide still under way would carry it off again.
                engine().tweens.cancel(*o);
                o->transform().set_local_position({to.x, to.y, 0});
            }
        }
}

void Free_Mode_Script::place_panel(const lq::Ref<lq::Object>& panel) {
    if (lq::Object* o = panel.get()) {
        engine().tweens.cancel(*o);
        o->transform().set_local_position(kPanelShown);
    }
}

void Free_Mode_Script::slide_panel(const lq::Ref<lq::Object>& panel, Place place) {
    if (lq::Object* o = panel.get())
        engine().tweens.add(
            lq::tween::move_local(*o, place == Place::Shown ? kPanelShown : kPanelHidden)
                .duration(0.2f));
}

void Free_Mode_Script::set_active(const lq::Ref<lq::Object>& o, bool on) {
    if (lq::Object* object = o.get()) object->set_active(on);
}

void Free_Mode_Script::show_sprite(std::string_view name, bool on) {
    if (lq::Object* o = part(name))
        if (auto* r = o->get<lq::SpriteRenderer>()) r->set_enabled(on);
}

void Free_Mode_Script::set_nail_taps(bool on) {
    for (int i = 0; i < rig::kNails; ++i)
        if (lq::Object* n = rig_nail(i))
            if (auto* button = n->get<lq::Button>()) button->set_enabled(on);
}

void Free_Mode_Script::ensure_sticker_drag(lq::Object& sticker) {
    if (!sticker.get<Drag1>()) sticker.add<Drag1>();
}

void Free_Mode_Script::mark_visited(const std::string& nail_name) {
    if (nail_name == "Main_Thumb") thumb_helper = true;
    if (nail_name == "Main_Finger1") finger1_helper = true;
    if (nail_name == "Main_Finger2") finger2_helper = true;
    if (nail_name == "Main_Finger3") finger3_helper = true;
    if (nail_name == "Main_Finger4") finger4_helper = true;
}

void Free_Mode_Script::_hand_btn() {
    button_sound();
    change_hand();
}

void Free_Mode_Script::nail_change_btn() {
    button_sound();
    change_nail_shape();
}

void Free_Mode_Script::_bg_btn() {
    button_sound();
    change_background();
}

void Free_Mode_Script::polish_color() {
    button_sound();
    set_polish_colour();
    mark_polish_buttons(pressed_button());
}

void Free_Mode_Script::pattern_btn() {
    button_sound();
    set_pattern();
}

void Free_Mode_Script::pattern_color_btn() {
    button_sound();
    set_pattern_colour();
}

void Free_Mode_Script::sticker_btn() {
    button_sound();
    set_sticker();
}

void Free_Mode_Script::fingers_btn() {
    button_sound();
    choose_tapped_nail();
    mark_visited(GetName::clickedCardName);
    stop_highlights();
    zoom_onto_nail();
    fingers_wait();
}

void Free_Mode_Script::fingers_wait() {
    run(lq::Sequence{}
            .then([this] { set_active(brush, false); })
            .wait(0.2)
            .then([this] {
                isolate_nail();
                for (const char* b : kWholeHandButtons) slide(b, Place::Hidden, 0.3f, true);
                slide("Next", Place::Hidden, 0.3f, true);
                slide("Home", Place::Hidden, 0.3f, true);
            })
            .wait(0.3)
            .then([this] {
                slide("Hand_Back_Button", Place::Shown, 0.3f, true);
                show_sprite("Main_Hand", false);
                set_active(main_panel, true);
            })
            .wait(0.2)
            .then([this] {
                set_active(polish_panel, true);
                mark_polish_buttons(nullptr);
                tint_brush_as_pen(child_no2);
                set_painting(child_no2, true);
                lq::Object* holder = layer(child_no2, rig::kPolishHolder);
                selected_object = holder ? holder->child(rig::kPolishSurface) : nullptr;
            })
            .wait(0.3)
            .then([this] {
                slide_panel(polish_panel, Place::Shown);
                slide("Pattern_Forward", Place::Shown, 0.3f, false);
                set_follow_pointer(true);
                play("Entry_Sound");
            }));
}

void Free_Mode_Script::pattern_for() {
    run(lq::Sequence{}
            .then([this] { button_sound(); })
            .wait(0.3)
            .then([this] {
                slide("Pattern_Forward", Place::Hidden, 0.3f, false);
                slide_panel(polish_panel, Place::Hidden);
                for (int i = 0; i < rig::kNails; ++i) set_painting(i, false);
                set_follow_pointer(false);
            })
            .wait(0.2)
            .then([this] {
                set_active(polish_panel, false);
                set_active(pattern_panel, true);
                set_active(pattern_color_panel, true);
                set_active(pattern_scaler, true);
                slide_panel(pattern_panel, Place::Shown);
                slide("Paint_Backward", Place::Shown, 0.2f, false);
                slide("Sticker_Forward", Place::Shown, 0.2f, false);
                play("Entry_Sound");
            }));
}

void Free_Mode_Script::paint_back() {
    run(lq::Sequence{}
            .then([this] { button_sound(); })
            .wait(0.3)
            .then([this] {
                slide("Paint_Backward", Place::Hidden, 0.3f, false);
                slide("Sticker_Forward", Place::Hidden, 0.3f, false);
                slide_panel(pattern_panel, Place::Hidden);
            })
            .wait(0.2)
            .then([this] {
                set_active(polish_panel, true);
                set_active(pattern_panel, false);
                set_active(pattern_color_panel, false);
                set_active(pattern_scaler, false);
                slide_panel(polish_panel, Place::Shown);
                slide("Pattern_Forward", Place::Shown, 0.3f, false);
                play("Entry_Sound");
                // Only the open nail is active, so only it paints.
                for (int i = 0; i < rig::kNails; ++i) set_painting(i, true);
                set_follow_pointer(true);
            }));
}

void Free_Mode_Script::sticker_for() {
    run(lq::Sequence{}
            .then([this] { button_sound(); })
            .wait(0.2)
            .then([this] {
                slide("Paint_Backward", Place::Hidden, 0.3f, false);
                slide("Sticker_Forward", Place::Hidden, 0.3f, false);
                slide_panel(pattern_panel, Place::Hidden);
            })
            .wait(0.2)
            .then([this] {
                set_active(pattern_panel, false);
                set_active(pattern_color_panel, false);
                set_active(pattern_scaler, false);
                set_active(sticker_panel, true);
                slide_panel(sticker_panel, Place::Shown);
                play("Entry_Sound");
                slide("Pattern_Backward", Place::Shown, 0.3f, false);
            }));
}

void Free_Mode_Script::pattern_back() {
    run(lq::Sequence{}
            .then([this] { button_sound(); })
            .wait(0.2)
            .then([this] {
                slide("Pattern_Backward", Place::Hidden, 0.3f, false);
                slide_panel(sticker_panel, Place::Hidden);
            })
            .wait(0.3)
            .then([this] {
                set_active(sticker_panel, false);
                set_active(pattern_panel, true);
                set_active(pattern_color_panel, true);
                set_active(pattern_scaler, true);
                slide_panel(pattern_panel, Place::Shown);
                play("Entry_Sound");
                slide("Paint_Backward", Place::Shown, 0.2f, false);
                slide("Sticker_Forward", Place::Shown, 0.2f, false);
            }));
}

// The Done buttons change page without sliding. The page they open is put in
// its place at once, with the arrows of that page: a panel that was put away
// by the last return to the hand would otherwise open out of sight.
void Free_Mode_Script::polish_done() {
    set_painting(child_no2, false);
    set_active(brush, false);
    set_active(polish_panel, false);
    set_active(pattern_panel, true);
    set_active(pattern_color_panel, true);
    place_panel(pattern_panel);
    place("Pattern_Forward", Place::Hidden);
    place("Paint_Backward", Place::Shown);
    place("Sticker_Forward", Place::Shown);
    run(lq::Sequence{}.wait(0.5).then([this] { set_active(pattern_scaler, true); }));
}

void Free_Mode_Script::pattern_done() {
    if (lq::Object* check = part("PatternScaleCheck"))
        if (auto* sizing = check->get<Pattern_Scaler_Script>()) sizing->set_enabled(false);
    set_active(pattern_scaler, false);
    set_active(pattern_color_panel, false);
    set_active(pattern_panel, false);
    set_active(sticker_panel, true);
    place_panel(sticker_panel);
    place("Paint_Backward", Place::Hidden);
    place("Sticker_Forward", Place::Hidden);
    place("Pattern_Backward", Place::Shown);
}

void Free_Mode_Script::all_done() {
    run(lq::Sequence{}
            .wait(0.5)
            .then([this] { hand_back_btn(); })
            .wait(1)
            .then([this] { show_sprite("Big_Star", true); })
            .wait(1)
            .then([this] {
                show_sprite("Big_Star", false);
                auto i = static_cast<std::size_t>(child_no2);
                lq::Object* star = i < nail_stars.size() ? nail_stars[i].get() : nullptr;
                if (!star) return;
                if (auto* image = star->get<lq::UiImage>()) image->set_enabled(true);
                engine().tweens.add(
                    scale_keeping_z(*star, {0.7f, 0.7f}).duration(0.3f).ease(lq::Ease::Linear));
            }));
}

void Free_Mode_Script::hand_back_btn() {
    button_sound();
    zoom_back();
    hand_back_wait();
}

void Free_Mode_Script::hand_back_wait() {
    run(lq::Sequence{}
            .wait(0.2)
            .then([this] {
                set_active(brush, false);
                show_sprite("Main_Hand", true);
                slide("Hand_Back_Button", Place::Hidden, 0.3f, true);
                for (const auto* panel :
                     {&main_panel, &polish_panel, &pattern_panel, &sticker_panel, &pattern_scaler})
                    set_active(*panel, false);
                for (const auto* panel : {&sticker_panel, &pattern_panel, &polish_panel})
                    slide_panel(*panel, Place::Hidden);
                set_active(pattern_color_panel, false);
                for (const char* arrow : kPageArrows) slide(arrow, Place::Hidden, 0.3f, false);
            })
            .wait(0.3)
            .then([this] {
                restore_hand(true);
                for (const char* b : kWholeHandButtons) slide(b, Place::Shown, 0.3f, true);
                slide("Home", Place::Shown, 0.3f, true);
                if (main_helper) slide("Next", Place::Shown, 0.3f, true);
            }));
}

void Free_Mode_Script::next() {
    run(lq::Sequence{}
            .then([this] { button_sound(); })
            .wait(0.3)
            .then([this] {
                set_nail_taps(false);
                for (const char* b : kWholeHandButtons) slide(b, Place::Hidden, 0.3f, true);
                slide("Next", Place::Hidden, 0.3f, true);
            })
            .wait(0.3)
            .then([this] {
                for (const char* b : kFinalButtons) slide(b, Place::Shown, 0.3f, true);
            }));
}

void Free_Mode_Script::back() {
    run(lq::Sequence{}
            .then([this] { button_sound(); })
            .wait(0.3)
            .then([this] {
                for (const char* b : kFinalButtons) slide(b, Place::Hidden, 0.3f, true);
            })
            .wait(0.3)
            .then([this] {
                for (const char* b : kWholeHandButtons) slide(b, Place::Shown, 0.3f, true);
                slide("Home", Place::Shown, 0.3f, true);
                slide("Next", Place::Shown, 0.3f, true);
            })
            .wait(0.3)
            .then([this] { set_nail_taps(true); }));
}

void Free_Mode_Script::replay() {
    run(lq::Sequence{}.wait(0.2).then([this] {
        GameManager::Instance().scene_name = destination::kSelection;
        engine().scenes.load(screen::kLoading);
    }));
}

void Free_Mode_Script::home() {
    ask_home(kHomeAnswers);
}

void Free_Mode_Script::cross_btn() {
    withdraw_home(kHomeAnswers);
}

void Free_Mode_Script::tick_btn() {
    run(lq::Sequence{}.then([this] { button_sound(); }).wait(0.2).then([this] {
        engine().scenes.load(screen::kModeSelection);
    }));
}

void Free_Mode_Script::_more() {
    open_web_page(scene(), GameSettings::get(engine()).more_games_url);
}

void Free_Mode_Script::_rate() {
    open_web_page(scene(), GameSettings::get(engine()).rate_url);
}

LQ_REGISTER(Free_Mode_Script) {
    register_rig_fields(r);
    r.field("thumb_helper", &Free_Mode_Script::thumb_helper)
        .field("finger1_helper", &Free_Mode_Script::finger1_helper)
        .field("finger2_helper", &Free_Mode_Script::finger2_helper)
        .field("finger3_helper", &Free_Mode_Script::finger3_helper)
        .field("finger4_helper", &Free_Mode_Script::finger4_helper)
        .field("main_helper", &Free_Mode_Script::main_helper)
        .op("_hand_btn", &Free_Mode_Script::_hand_btn)
        .op("nail_change_btn", &Free_Mode_Script::nail_change_btn)
        .op("_bg_btn", &Free_Mode_Script::_bg_btn)
        .op("fingers_btn", &Free_Mode_Script::fingers_btn)
        .op("hand_back_btn", &Free_Mode_Script::hand_back_btn)
        .op("polish_color", &Free_Mode_Script::polish_color)
        .op("pattern_btn", &Free_Mode_Script::pattern_btn)
        .op("pattern_color_btn", &Free_Mode_Script::pattern_color_btn)
        .op("sticker_btn", &Free_Mode_Script::sticker_btn)
        .op("pattern_for", &Free_Mode_Script::pattern_for)
        .op("paint_back", &Free_Mode_Script::paint_back)
        .op("sticker_for", &Free_Mode_Script::sticker_for)
        .op("pattern_back", &Free_Mode_Script::pattern_back)
        .op("polish_done", &Free_Mode_Script::polish_done)
        .op("pattern_done", &Free_Mode_Script::pattern_done)
        .op("all_done", &Free_Mode_Script::all_done)
        .op("next", &Free_Mode_Script::next)
        .op("back", &Free_Mode_Script::back)
        .op("replay", &Free_Mode_Script::replay)
        .op("home", &Free_Mode_Script::home)
        .op("cross_btn", &Free_Mode_Script::cross_btn)
        .op("tick_btn", &Free_Mode_Script::tick_btn)
        .op("_more", &Free_Mode_Script::_more)
        .op("_rate", &Free_Mode_Script::_rate)
        .op("button_sound", &Free_Mode_Script::button_sound);
}
