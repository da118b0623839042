// The flow both design modes share around the rig: sounds, the slides of
// buttons and panels, and the way back from a nail to the whole hand.
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ShellSounds.h"
#include "game/shell/WebPage.h"
#include "game/studio/NailRig.h"

// The timed side of the rig: pages, panels and buttons move by tweens that run on their own, while
// sequences of waits and steps decide what happens around them. The way back, the Home question
// and its cancelling all go through run_move, so presses are held off until their last step. Since
// a slide returns at once, the waits in those sequences have to match the slide lengths. home
// opens a modal that cross_btn closes again, so the two work as a pair.
int NailRig::run_move(lq::Sequence sequence) {
    // The hold ends with the sequence's last step, or with the sequence when
    // it is stopped (its screen left, its object switched off).
    auto hold = std::make_shared<lq::PointerRouter::Hold>(engine().router);
    // The step shares ownership of the hold, and the local pointer goes when this function
    // returns, leaving the sequence to keep it alive. The lambda is mutable because reset changes
    // its captured pointer.
    sequence.then([hold]() mutable { hold.reset(); });
    return run(std::move(sequence));
}

void NailRig::button_sound() {
    play_button_sound(scene());
}

void NailRig::play(const char* sound) {
    play_sound(scene(), sound);
}

// Starts the move and returns without waiting for it. A missing part is skipped, and with linear
// false the tween keeps its default easing.
void NailRig::slide(std::string_view name, lq::Vec2 to, float seconds, bool linear) {
    lq::Object* o = part(name);
    if (!o) return;
    lq::Tween t = move_local_keeping_z(*o, to).duration(seconds);
    if (linear) t.ease(lq::Ease::Linear);
    engine().tweens.add(std::move(t));
}

void NailRig::slide(const rig::Places& button, bool shown, float seconds, bool linear) {
    slide(button.name, shown ? button.shown : button.hidden, seconds, linear);
}

// Unlike slide, this sets z as well, from the Vec3 target.
void NailRig::slide_panel(const lq::Ref<lq::Object>& panel, lq::Vec3 to, float seconds) {
    if (lq::Object* o = panel.get())
        engine().tweens.add(lq::tween::move_local(*o, to).duration(seconds));
}

void NailRig::set_active(const lq::Ref<lq::Object>& o, bool on) {
    if (lq::Object* object = o.get()) object->set_active(on);
}

// Only the drawing component is switched; the object itself stays active, unlike with set_active.
void NailRig::show_sprite(lq::Object* o, bool on) {
    if (!o) return;
    if (auto* r = o->get<lq::SpriteRenderer>()) r->set_enabled(on);
    if (auto* image = o->get<lq::UiImage>()) image->set_enabled(on);
}

void NailRig::slide_whole_hand(bool shown, bool with_home) {
    for (const rig::Places& b : rig::kWholeHandButtons) slide(b, shown);
    // Home's shown place, (-4.29, 2.59), is also that of Hand_Back_Button, so the two should not
    // be shown together.
    if (with_home) slide(rig::kHome, shown);
}

void NailRig::ready_polish() {
    set_active(polish_panel, true);
    mark_polish_buttons(nullptr);
    tint_brush_as_pen(child_no2);
    set_painting(child_no2, true);
    lq::Object* holder = layer(child_no2, rig::kPolishHolder);
    // Without a holder the selection becomes null, so the surface of the nail edited before is not
    // kept.
    selected_object = holder ? holder->child(rig::kPolishSurface) : nullptr;
}

void NailRig::hand_back_btn() {
    button_sound();
    zoom_back();
    hand_back_wait();
}

// The two waits add up to 0.5 s, the same as kZoomSeconds. The back button's slide starts at 0.2 s
// and takes 0.3 s, so it ends as back_on_whole_hand runs.
void NailRig::hand_back_wait() {
    run_move(lq::Sequence{}
                 .wait(0.2)
                 .then([this] {
                     set_active(brush, false);
                     show_sprite("Main_Hand", true);
                     slide(rig::kHandBack, false);
                     for (const auto* panel : {&main_panel, &polish_panel, &pattern_panel,
                                               &sticker_panel, &pattern_scaler})
                         set_active(*panel, false);
                     // main_panel and pattern_scaler are only switched off; these three also go
                     // back to their hidden place.
                     for (const auto* panel : {&sticker_panel, &pattern_panel, &polish_panel})
                         slide_panel(*panel, rig::kPanelHidden);
                     set_active(pattern_color_panel, false);
                     put_away_nail_view();
                 })
                 .wait(0.3)
                 .then([this] { back_on_whole_hand(); }));
}

void NailRig::_more() {
    open_web_page(scene(), GameSettings::get(engine()).more_games_url);
}

void NailRig::_rate() {
    open_web_page(scene(), GameSettings::get(engine()).rate_url);
}

namespace {
// The waits in home and cross_btn count on this fixed 0.3 s.
void move_answer(lq::Engine& engine, lq::Object* answer, lq::Vec2 to) {
    if (answer) engine.tweens.add(move_local_keeping_z(*answer, to).duration(0.3f));
}
void set_home_button(lq::Object* home, bool on) {
    if (auto* button = home ? home->get<lq::Button>() : nullptr) button->set_enabled(on);
}
}  // namespace

void NailRig::home() {
    const rig::HomeAnswers places = home_answers();
    // While it asks, the confirmation takes every tap.
    engine().router.open_modal(
        {lq::Ref<lq::Object>(part("Cross")), lq::Ref<lq::Object>(part("Tick"))});
    // Sound at 0 s, slide from 0.2 s, sprites on at 0.3 s, taps on at 0.5 s. The slide ends at 0.2
    // + 0.3 = 0.5 s, so the answers become tappable only once they are in place. The places are
    // captured by value because the steps outlive this call.
    run_move(lq::Sequence{}
                 .then([this] { play_button_sound(scene()); })
                 .wait(0.2)
                 .then([this, places] {
                     set_home_button(part("Home"), false);
                     move_answer(engine(), part("Cross"), places.cross_asked);
                     move_answer(engine(), part("Tick"), places.tick_asked);
                 })
                 .wait(0.1)
                 .then([this] {
                     show_sprite("Cross", true);
                     show_sprite("Tick", true);
                 })
                 .wait(0.2)
                 .then([this] {
                     for (const char* answer : {"Cross", "Tick"})
                         if (lq::Object* o = part(answer)) set_tap(*o, true, true);
                 }));
}

void NailRig::cross_btn() {
    const rig::HomeAnswers places = home_answers();
    run_move(lq::Sequence{}
                 .then([this] { play_button_sound(scene()); })
                 .wait(0.2)
                 .then([this, places] {
                     // Taps go off before the answers move, so neither can be pressed on its way
                     // out.
                     for (const char* answer : {"Cross", "Tick"})
                         if (lq::Object* o = part(answer)) set_tap(*o, false, false);
                     move_answer(engine(), part("Cross"), places.cross_away);
                     move_answer(engine(), part("Tick"), places.tick_away);
                 })
                 .wait(0.08)
                 .then([this] {
                     // At 0.28 s, only 0.08 s into the 0.3 s slide, the answers vanish; the rest
                     // of the move is unseen.
                     show_sprite("Cross", false);
                     show_sprite("Tick", false);
                 })
                 .wait(0.22)
                 .then([this] {
                     set_home_button(part("Home"), true);
                     // Closed last, at 0.5 s, when the slides are over and Home works again; until
                     // then the modal keeps taps from the rest of the screen.
                     engine().router.close_modal();
                 }));
}
