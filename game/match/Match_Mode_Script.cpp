/*
 * Plays one match level: the player finds the shape, opens a nail and takes it through polish,
 * pattern and sticker. The button handlers first apply the choice to the rig, then compare the
 * outcome with target_ or with what the hint shows, and answer through judge or show_judgement.
 * Done closes the polish step directly, while update closes the pattern step once the flags for
 * size and colour are both set. Between steps, timed sequences swap the panels and enlarge the
 * hint, and child_no and child_no2 index the nail they work on.
 */
#include "game/match/Match_Mode_Script.h"

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/Drag.h"
#include "game/match/JudgementCue.h"
#include "game/match/LevelToPlay.h"
#include "game/match/MatchHint.h"
#include "game/match/MatchSteps.h"
#include "game/match/PolishCheck.h"
#include "game/shell/ColorText.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/GameViewController.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "game/studio/RenderTexturePainter.h"
#include "game/studio/RigFields.h"

namespace {

// Both places share the same y, so the Done button slides sideways only, by 1.86 units.
constexpr lq::Vec2 kDoneShown{-4.2f, 0.96f};
constexpr lq::Vec2 kDoneAway{-6.06f, 0.96f};
// Lies below the accepted sizes of 0.2 to 0.3, so the player has to move the slider to pass the
// step.
constexpr float kPatternSliderStart = 0.1f;
// How long the hint stays enlarged after a tap on it, unless tapped again:
// long enough to read a whole hand of five nails.
constexpr double kHintHeldSeconds = 3;

}  // namespace

void Match_Mode_Script::start() {
    // The target has to be read before the screen is set up, because the hint is dressed from
    // target_.
    target_ = MatchTarget::from(level_to_play(*this));
    set_up_screen();
}

void Match_Mode_Script::set_up_screen() {
    if (lq::Object* caption = part("Level_Text"))
        if (auto* text = caption->get<lq::Text>())
            text->text = GameManager::Instance().current_level;
    Color_Manager* palette = Color_Manager::find(engine(), script_name());
    colour_panels_from_palette(palette);
    if (lq::Object* h = main_hand_hint.get()) hint::dress(*h, target_, *this, palette);
    if (lq::Object* view = hand_hint2.get()) {
        // Each nail of the single view is hidden as well as the view itself. fingers_wait later
        // switches on the view and the one opened nail, and a nail left active here would appear
        // beside it.
        for (std::size_t i = 0; i < view->child_count(); ++i) view->child(i)->set_active(false);
        view->set_active(false);
    }
    // The level starts with no nail tappable and no sparkle. nail_change_btn turns both on when
    // the shape is right.
    for (int i = 0; i < rig::kNails; ++i) {
        if (lq::Object* n = rig_nail(i)) set_tap(*n, false, false);
        set_nail_sparkle(i, false);
    }
    show_step(match_step::kShape);
}

void Match_Mode_Script::update() {
    // main_pattern_helper is a latch. It is set before pattern_done runs, so the following frames,
    // in which both flags are still true, do not close the step again. wait1 clears all three
    // flags for the next pattern step.
    if (!main_pattern_helper && pattern_design && pattern_design_color) {
        main_pattern_helper = true;
        pattern_done();
    }
    check_level_complete();
}

std::string_view Match_Mode_Script::paint_mode() const {
    return design_mode::kMatch;
}

// --- sounds and small moves ------------------------------------------------

void Match_Mode_Script::win_sound_play() {
    // The upper bound is included, so the names drawn run from Win_Sound1 to Win_Sound4.
    play(("Win_Sound" + std::to_string(engine().random.range_inclusive(1, 4))).c_str());
}

void Match_Mode_Script::play_particles(std::string_view name) {
    if (lq::Object* o = part(name))
        if (auto* particles = o->get_in_children<lq::ParticleSystem>()) particles->play();
}

void Match_Mode_Script::scale_hint(lq::Vec2 to, float seconds, lq::Ease ease) {
    lq::Object* h = main_hand_hint.get();
    if (!h) return;
    // The resting place is taken once, on the first call, before this method has moved the hint.
    // Taking it again during a later move would store a half-shifted position as the rest, and the
    // hint would drift with each enlargement.
    if (!hint_rest_) hint_rest_ = h->transform().local_position();
    // The share of the corner shift follows the x scale alone. For kLarge it is (0.6 - 0.35) /
    // (0.6 - 0.35) = 1, giving the full shift of 0.22 and 0.1; for kSmall it is 0, which brings
    // the hint back to its rest.
    const float large = (to.x - hint::kSmall.x) / (hint::kLarge.x - hint::kSmall.x);
    const lq::Vec3 at{hint_rest_->x + hint::kLargeShift.x * large,
                      hint_rest_->y + hint::kLargeShift.y * large, hint_rest_->z};
    // Scale and position run with the same duration and ease so that the card grows and shifts in
    // step.
    engine().tweens.add(scale_keeping_z(*h, to).duration(seconds).ease(ease));
    engine().tweens.add(lq::tween::move_local(*h, at).duration(seconds).ease(ease));
}

void Match_Mode_Script::set_nail_sparkle(int i, bool on) {
    if (lq::Object* sparkle = layer(i, rig::kHighlight))
        if (auto* particles = sparkle->get<lq::ParticleSystem>())
            on ? particles->play() : particles->stop();
}

lq::Object* Match_Mode_Script::single_view_nail(int i) {
    return hint::single_nail(hand_hint2.get(), i);
}

lq::Object* Match_Mode_Script::hint_star(int i) {
    lq::Object* h = main_hand_hint.get();
    lq::Object* whole = h ? h->child(hint::kWholeHand) : nullptr;
    // The stars follow the palm and the five fingers, so nail 0 has child 6 and nail 4 has child
    // 10.
    return whole ? whole->child(hint::kFirstStar + static_cast<std::size_t>(i)) : nullptr;
}

std::string Match_Mode_Script::target_sticker() const {
    // Read from the hint and not from target_, so the drag is judged by the sticker the player can
    // see. The helper single_view_nail is not const, which is why this const method calls
    // hint::single_nail itself.
    lq::Object* nail = hint::single_nail(hand_hint2.get(), child_no);
    return hint::sprite_name_of(hint::layer(nail, hint::kSticker));
}

// --- judging ---------------------------------------------------------------

void Match_Mode_Script::judge(bool right, lq::Object* pressed) {
    // The choice buttons answer through here, with sound and sign together. done_btn calls
    // show_judgement alone, so its answer comes without either of these sounds.
    play(right ? "Right_Sound" : "Wrong_Sound");
    show_judgement(right, pressed);
}

// The answer is seen as well, on what was used and on the hint, so that a
// muted phone still tells right from wrong.
void Match_Mode_Script::show_judgement(bool right, lq::Object* used) {
    if (lq::Object* o = part("Judgement_Cue"))
        if (auto* cue = o->get<JudgementCue>()) cue->answer(right, used);
}

void Match_Mode_Script::_hand_btn() {
    // The hand is changed first and the sprite read afterwards, so the answer is about the hand
    // now on screen. A missing object or renderer counts as wrong.
    change_hand();
    lq::Object* hand = part("Main_Hand");
    auto* renderer = hand ? hand->get<lq::SpriteRenderer>() : nullptr;
    judge(renderer && renderer->sprite_name() == target_.hand, part("Hand_Button"));
}

void Match_Mode_Script::nail_change_btn() {
    change_nail_shape(false);
    lq::Object* hint_thumb = hint::whole_hand_nail(main_hand_hint.get(), 0);
    // The thumb stands for the whole hand here: its shape sprite is compared with the hint's
    // thumb. The test for an empty name keeps two nails that show no sprite from passing as a
    // match.
    const std::string shown = hint::sprite_name_of(layer(0, rig::kShape));
    const bool right = !shown.empty() && shown == hint::sprite_name_of(hint_thumb);
    for (int i = 0; i < rig::kNails; ++i) {
        // A wrong shape also closes nails here, since open is then false for all five. With a
        // right shape and nail 2 already done, nails 0, 1, 3 and 4 open and nail 2 stays closed.
        const bool open = right && !nails_done[static_cast<std::size_t>(i)];
        set_nail_sparkle(i, open);
        if (lq::Object* n = rig_nail(i)) set_tap(*n, open, open);
    }
    lq::Object* shape_button = part("Nails_Button");
    judge(right, shape_button);
    if (right) show_step(match_step::kChooseNail);
    // The shape is fixed for the rest of the level once it is right.
    if (right && shape_button)
        if (auto* button = shape_button->get<lq::Button>()) button->set_enabled(false);
}

void Match_Mode_Script::_bg_btn() {
    button_sound();
    change_background();
}

void Match_Mode_Script::big_size_big() {
    button_sound();
    // Counted on shrinking taps as well, so that every tap makes the returns still waiting from
    // earlier taps out of date.
    ++hint_taps_;
    if (a == 1) {
        scale_hint(hint::kSmall, 0.3f, lq::Ease::OutQuad);
        a = 0;
        return;
    }
    scale_hint(hint::kLarge, 0.3f, lq::Ease::OutQuad);
    a = 1;
    // The enlarged hint stays long enough to be read, and a later tap's
    // enlargement is not cut short by this one's return.
    const int tap = hint_taps_;
    // Say tap 1 enlarges the hint, tap 2 shrinks it after one second and tap 3 enlarges it after
    // two. When the wait of tap 1 ends at three seconds, hint_taps_ is 3 and not 1, so nothing
    // happens; the return of tap 3 comes at five seconds.
    run(lq::Sequence{}.wait(kHintHeldSeconds).then([this, tap] {
        if (tap != hint_taps_) return;
        scale_hint(hint::kSmall, 0.3f, lq::Ease::OutQuad);
        a = 0;
    }));
}

// --- opening a nail --------------------------------------------------------

void Match_Mode_Script::fingers_btn() {
    // choose_tapped_nail may move child_no2 to the tapped nail, so the old index is kept and put
    // back if that nail turns out to be finished.
    const int before = child_no2;
    if (!choose_tapped_nail()) return;
    // A finished nail stays finished: between the hand coming back and its
    // star lighting, the nails are tappable again for a moment.
    if (nails_done[static_cast<std::size_t>(child_no2)]) {
        child_no2 = before;
        return;
    }
    button_sound();
    // Reopens the polish step for this nail; left true from the nail before, it would make
    // done_btn return at once.
    polish_finished_ = false;
    zoom_onto_nail();
    fingers_wait();
}

void Match_Mode_Script::fingers_wait() {
    // Opens the nail in stages, counted from the tap: the nail is isolated at 0.2 seconds, the
    // hint changes view at 0.5, polish is made ready and the hint enlarged at 0.7, the hint's
    // layers are set at 1.5, and at 2.2 the hint shrinks and the polish panel slides in.
    run_move(lq::Sequence{}
                 .then([this] { set_active(brush, false); })
                 .wait(0.2)
                 .then([this] {
                     for (int i = 0; i < rig::kNails; ++i)
                         if (i != child_no2) show_sprite(layer(i, rig::kMarker), false);
                     isolate_nail();
                     set_nail_sparkle(child_no, false);
                     if (lq::Object* marker = layer(child_no, rig::kMarker)) {
                         marker->set_active(true);
                         show_sprite(marker, true);
                     }
                     slide_whole_hand(false, true);
                     slide("Done", kDoneShown, 0.3f, false);
                 })
                 .wait(0.3)
                 .then([this] {
                     show_sprite(part("Main_Hand"), false);
                     // The whole-hand view goes off before the single-nail view comes on, as both
                     // are parts of the same hint.
                     if (lq::Object* h = main_hand_hint.get())
                         if (lq::Object* whole = h->child(hint::kWholeHand))
                             whole->set_active(false);
                     if (lq::Object* view = hand_hint2.get()) {
                         view->set_active(true);
                         if (lq::Object* n = view->child(static_cast<std::size_t>(child_no)))
                             n->set_active(true);
                     }
                     set_active(main_panel, true);
                     // The hint shows the nail's polish from here on: the
                     // line says what to do with it rather than to tap a nail.
                     show_step(match_step::kPolish);
                 })
                 .wait(0.2)
                 .then([this] {
                     ready_polish();
                     scale_hint(hint::kLarge, 0.5f, lq::Ease::Linear);
                 })
                 .wait(0.8)
                 .then([this] {
                     lq::Object* nail = single_view_nail(child_no);
                     // Layers 1 to 4 go off, then 0, 2 and 4 come on, which leaves the pattern and
                     // the sticker hidden. polish_done reveals the pattern and wait2 the sticker,
                     // so the hint shows each when its step begins.
                     for (int l = hint::kPattern; l <= hint::kMask; ++l)
                         if (lq::Object* o = hint::layer(nail, l)) o->set_active(false);
                     for (int l : {hint::kPolish, hint::kOverlay, hint::kMask})
                         if (lq::Object* o = hint::layer(nail, l)) o->set_active(true);
                     if (lq::Object* view = hand_hint2.get())
                         if (lq::Object* extra = view->child(hint::kSingleNailExtra))
                             extra->set_active(true);
                 })
                 .wait(0.7)
                 .then([this] {
                     scale_hint(hint::kSmall, 0.5f, lq::Ease::Linear);
                     slide_panel(polish_panel, rig::kPanelShown, 0.3f);
                     set_follow_pointer(true);
                     play("Entry_Sound");
                 }));
}

// --- polish ----------------------------------------------------------------

void Match_Mode_Script::polish_color() {
    lq::Object* pressed = pressed_button();
    // The colour is applied before it is judged, because polish_select, compared below, is
    // expected to hold the new choice. The answer here compares colour texts; whether the nail is
    // really painted is left to done_btn.
    mark_polish_buttons(pressed);
    set_polish_colour();
    engine().log.line("here");
    const bool right =
        color_text(polish_select) == target_.nails[static_cast<std::size_t>(child_no)].polish_color;
    engine().log.line(right ? "right" : "wrong");
    judge(right, pressed);
}

void Match_Mode_Script::done_btn() {
    // Keeps further taps on Done from closing the step twice while the button is still sliding
    // away.
    if (polish_finished_) return;
    lq::Object* surface = selected_object.get();
    auto* painter = surface ? surface->get<RenderTexturePainter>() : nullptr;
    const lq::RenderTexture* canvas = painter ? painter->renderTexture() : nullptr;
    // Without a canvas, or when it cannot be read back, the tap is logged and dropped with no
    // answer. polish_finished_ stays false, so Done can be tapped again.
    if (!canvas) {
        scene().log("the open nail has no painted canvas to check");
        return;
    }
    auto* offscreen = engine().service<lq::Offscreen>();
    if (!offscreen) return;
    if (!read_canvas(*offscreen, *canvas, pixels)) {
        scene().log("the polish canvas could not be read back");
        return;
    }
    // The wanted colour comes from the hint and not from the target text, since dress leaves the
    // scene's colour in place when the target names nothing in the tables.
    lq::Color wanted;
    if (!hint::colour_of(hint::layer(single_view_nail(child_no), hint::kPolish), wanted)) return;
    // The colour chosen last must be the target's, whatever was painted.
    const bool right = same_color(wanted, polish_select) && polish_covers(pixels, wanted);
    show_judgement(right, part("Done"));
    if (!right) return;
    // Set before polish_done starts its slides and sequence, so the guard at the top already holds
    // for the next tap.
    polish_finished_ = true;
    polish_done();
}

void Match_Mode_Script::polish_done() {
    slide("Done", kDoneAway, 0.3f, true);
    // Painting is stopped on the nail before the panels change, so that strokes during the pattern
    // step do not alter polish already accepted.
    set_painting(child_no2, false);
    set_active(brush, false);
    set_active(polish_panel, false);
    set_active(pattern_panel, true);
    win_sound_play();
    play_particles("Sparkles");
    set_active(pattern_color_panel, true);
    // The panel is parked even though it is already hidden, so that for the next nail it slides in
    // from below again.
    slide_panel(polish_panel, kPanelParked, 0.3f);
    slide_panel(pattern_panel, rig::kPanelShown, 0.3f);
    play("Entry_Sound");
    if (lq::Object* pattern = hint::layer(single_view_nail(child_no), hint::kPattern))
        pattern->set_active(true);
    show_step(match_step::kPattern);
    wait1();
}

void Match_Mode_Script::wait1() {
    // Shows the enlarged hint with its pattern now visible, then opens the size slider three
    // seconds after the polish was accepted.
    run_move(lq::Sequence{}
                 .wait(0.5)
                 .then([this] { scale_hint(hint::kLarge, 0.5f, lq::Ease::Linear); })
                 .wait(2)
                 .then([this] { scale_hint(hint::kSmall, 0.5f, lq::Ease::Linear); })
                 .wait(0.5)
                 .then([this] {
                     set_active(pattern_scaler, true);
                     if (lq::Object* scaler = pattern_scaler.get())
                         if (auto* slider = scaler->get_in_children<lq::Slider>())
                             slider->set_value(kPatternSliderStart);
                     // The starting value is recorded as already answered, so a release that
                     // leaves the slider there brings no shake.
                     judged_size_ = kPatternSliderStart;
                     // Arms the check in update afresh. Flags left from the previous nail, or set
                     // before the slider appeared, are dropped, so size and colour both have to be
                     // met from this point on.
                     pattern_design = false;
                     pattern_design_color = false;
                     main_pattern_helper = false;
                 }));
}

// --- pattern ---------------------------------------------------------------

void Match_Mode_Script::pattern_btn() {
    lq::Object* pressed = pressed_button();
    set_pattern();
    // A pattern button carries its picture on child 0. The answer is given here, but neither flag
    // that update waits for is set in this method.
    const std::string chosen = hint::sprite_name_of(pressed ? pressed->child(0) : nullptr);
    judge(chosen == target_.nails[static_cast<std::size_t>(child_no)].pattern, pressed);
}

void Match_Mode_Script::pattern_color_btn() {
    lq::Object* pressed = pressed_button();
    set_pattern_colour();
    lq::Color chosen;
    // The button's colour sits on child 1, and a colour that cannot be read counts as wrong.
    const bool read = hint::colour_of(pressed ? pressed->child(1) : nullptr, chosen);
    judge(read &&
              color_text(chosen) == target_.nails[static_cast<std::size_t>(child_no)].pattern_color,
          pressed);
    lq::Color on_nail, on_hint;
    // The step's flag compares the pattern on the nail with the one in the hint, after the new
    // colour was applied. It is worked out anew on each press, so a wrong colour picked after the
    // right one clears it again.
    pattern_design_color =
        hint::colour_of(layer(child_no2, rig::kPattern), on_nail) &&
        hint::colour_of(hint::layer(single_view_nail(child_no), hint::kPattern), on_hint) &&
        same_color(on_nail, on_hint);
    if (pattern_design_color) engine().log.line("done2");
}

void Match_Mode_Script::pattern_size_judged(bool right) {
    // The flag follows every release, even one that gets no sign below, so moving the slider out
    // of range closes the gate again.
    pattern_design = right;
    if (right) engine().log.line("d");
    // Every release judges the size; only one that moved the slider is
    // answered on screen, or each tap on a colour would shake it.
    lq::Object* scaler = pattern_scaler.get();
    auto* slider = scaler ? scaler->get_in_children<lq::Slider>() : nullptr;
    // Exact comparison is enough, as the stored number is a copy of the slider's own value. Moving
    // from 0.1 to 0.25 is answered once; a later release with the slider still at 0.25 ends here.
    if (!slider || slider->value == judged_size_) return;
    judged_size_ = slider->value;
    show_judgement(right, &slider->object());
}

void Match_Mode_Script::pattern_done() {
    // Sizing is switched off before its slider and the panels are hidden, so the accepted size is
    // not judged again while the sticker step opens.
    if (lq::Object* check = part("PatternScaleCheck"))
        if (auto* sizing = check->get<Pattern_Scaler_Script>()) sizing->set_enabled(false);
    set_active(pattern_scaler, false);
    set_active(pattern_color_panel, false);
    set_active(pattern_panel, false);
    win_sound_play();
    play_particles("Sparkles");
    slide_panel(pattern_panel, kPanelParked, 0.3f);
    // The sticker panel is made active before it slides, so its way in can be seen.
    set_active(sticker_panel, true);
    slide_panel(sticker_panel, rig::kPanelShown, 0.3f);
    play("Entry_Sound");
    show_step(match_step::kSticker);
    wait2();
}

void Match_Mode_Script::wait2() {
    // The sticker appears in the hint at the moment the hint starts to grow. The last wait lasts
    // as long as the shrinking, so the sequence ends when the hint is small again.
    run_move(lq::Sequence{}
                 .wait(0.5)
                 .then([this] {
                     if (lq::Object* sticker =
                             hint::layer(single_view_nail(child_no), hint::kSticker))
                         sticker->set_active(true);
                     scale_hint(hint::kLarge, 0.5f, lq::Ease::Linear);
                 })
                 .wait(2)
                 .then([this] { scale_hint(hint::kSmall, 0.5f, lq::Ease::Linear); })
                 .wait(0.5));
}

// --- sticker ---------------------------------------------------------------

void Match_Mode_Script::sticker_btn() {
    lq::Object* pressed = pressed_button();
    set_sticker();
    // Unlike a pattern button, a sticker button shows its picture itself, so the name is read from
    // the pressed object and not from a child.
    judge(
        hint::sprite_name_of(pressed) == target_.nails[static_cast<std::size_t>(child_no)].sticker,
        pressed);
}

void Match_Mode_Script::ensure_sticker_drag(lq::Object& sticker) {
    // Added only when absent, so choosing stickers repeatedly does not pile up several Drag
    // components on one object.
    if (!sticker.get<Drag>()) sticker.add<Drag>();
}

LQ_REGISTER(Match_Mode_Script) {
    // The rig's shared fields are registered first, then this class's own. Each name is a separate
    // text, so renaming a method or field leaves it unchanged. nails_done, pixels and the private
    // state are not registered here.
    register_rig_fields(r);
    r.field("main_hand_hint", &Match_Mode_Script::main_hand_hint)
        .field("hand_hint2", &Match_Mode_Script::hand_hint2)
        .field("a", &Match_Mode_Script::a)
        .field("sticker_rot", &Match_Mode_Script::sticker_rot)
        .field("pattern_design_color", &Match_Mode_Script::pattern_design_color)
        .field("main_pattern_helper", &Match_Mode_Script::main_pattern_helper)
        .field("all_nail_main_helper", &Match_Mode_Script::all_nail_main_helper)
        .op("_hand_btn", &Match_Mode_Script::_hand_btn)
        .op("nail_change_btn", &Match_Mode_Script::nail_change_btn)
        .op("_bg_btn", &Match_Mode_Script::_bg_btn)
        .op("fingers_btn", &Match_Mode_Script::fingers_btn)
        .op("polish_color", &Match_Mode_Script::polish_color)
        .op("done_btn", &Match_Mode_Script::done_btn)
        .op("pattern_btn", &Match_Mode_Script::pattern_btn)
        .op("pattern_color_btn", &Match_Mode_Script::pattern_color_btn)
        .op("sticker_btn", &Match_Mode_Script::sticker_btn)
        .op("big_size_big", &Match_Mode_Script::big_size_big)
        .op("hand_back_btn", &Match_Mode_Script::hand_back_btn)
        .op("next", &Match_Mode_Script::next)
        .op("_more", &Match_Mode_Script::_more)
        .op("_rate", &Match_Mode_Script::_rate)
        .op("home", &Match_Mode_Script::home)
        .op("cross_btn", &Match_Mode_Script::cross_btn)
        .op("tick_btn", &Match_Mode_Script::tick_btn)
        .op("yes", &Match_Mode_Script::yes)
        .op("no", &Match_Mode_Script::no)
        .op("button_sound", &Match_Mode_Script::button_sound);
}
