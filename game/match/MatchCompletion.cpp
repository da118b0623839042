// Match play's end: a finished nail (its star, the way back to the hand),
// the finished level (marked, rewarded, the finishing buttons) and the ways
// out of the screen (Next, and Home with its confirmation).
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/MatchHint.h"
#include "game/match/MatchSteps.h"
#include "game/match/Match_Mode_Script.h"
#include "game/match/StarAward.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"

namespace {

// The finishing buttons and where they slide in to.
struct Slide {
    const char* name;
    lq::Vec2 to;
};
// check_level_complete slides in whatever this table lists, so a button added here needs no
// further code there.
constexpr Slide kFinishing[] = {{"More", {-4.22f, -1.034f}},
                                {"Rate", {-4.22f, -2.128f}},
                                {"Camera_btn", {3.88f, 0}},
                                {"Next", {3.88f, -1.07f}}};
constexpr lq::Vec2 kDoneOnHand{-5.45f, 0.96f};
constexpr lq::Vec2 kPopUpShown{5.75f, 0.9499969f};
constexpr lq::Vec2 kPopUpHidden{5.75f, 573.05f};
constexpr rig::HomeAnswers kHomeAnswers{{0, -0.52f}, {0.523f, 0}, {0, 0}, {0, 0}};
// Once the level is won its mark and stars are stored: leaving loses only
// the design on the hand, which the question must not make sound worse.
constexpr lq::Wording kLeaveWon{"match.leave_question_won", "Leave? Your stars are kept"};

}  // namespace

void Match_Mode_Script::show_step(const lq::Wording& what) {
    if (lq::Object* line = part("Step_Text"))
        if (auto* text = line->get<lq::Text>()) text->say(what);
}

void Match_Mode_Script::all_done() {
    // Times from the call: sound and sparkles at 0 s, nail marked and hand brought back at 0.5 s,
    // big star at 1.5 s, the nail's own star and the taps at 2.5 s. child_no is read when a step
    // runs, not when the sequence is built, so it must still name this nail at 2.5 s.
    run_move(
        lq::Sequence{}
            .then([this] {
                win_sound_play();
                play_particles("Sparkles");
            })
            .wait(0.5)
            .then([this] {
                // Marked before the hand returns, because back_on_whole_hand closes the taps of
                // the nails that are marked here.
                nails_done[static_cast<std::size_t>(child_no)] = true;
                hand_back_btn();
            })
            .wait(1)
            .then([this] { show_sprite(part("Big_Star"), true); })
            .wait(1)
            .then([this] {
                show_sprite(part("Big_Star"), false);
                auto i = static_cast<std::size_t>(child_no);
                // nail_stars is filled separately from the rig's nails and may be shorter; a nail
                // without a star just skips this part.
                if (lq::Object* star = i < nail_stars.size() ? nail_stars[i].get() : nullptr) {
                    show_sprite(star, true);
                    engine().tweens.add(
                        scale_keeping_z(*star, {0.7f, 0.7f}).duration(0.3f).ease(lq::Ease::Linear));
                }
                for (int n = 0; n < rig::kNails; ++n) {
                    // Sparkle and taps are both derived from nails_done, so finished nails go
                    // quiet and the remaining ones invite a tap.
                    const bool open = !nails_done[static_cast<std::size_t>(n)];
                    set_nail_sparkle(n, open);
                    if (lq::Object* nail = rig_nail(n)) set_tap(*nail, open, open);
                }
            }));
}

void Match_Mode_Script::put_away_nail_view() {
    play("Entry_Sound");
    finish_nail_view();
}

void Match_Mode_Script::back_on_whole_hand() {
    // restore_hand runs first, so whatever it does to the taps, the loop after it leaves the
    // finished nails closed.
    restore_hand(false);
    for (int n = 0; n < rig::kNails; ++n)
        if (nails_done[static_cast<std::size_t>(n)])
            if (lq::Object* nail = rig_nail(n)) set_tap(*nail, false, false);
    slide_whole_hand(true, true);
    slide("Done", kDoneOnHand, 0.3f, true);
    show_step(match_step::kChooseNail);
}

void Match_Mode_Script::finish_nail_view() {
    if (lq::Object* view = hand_hint2.get()) {
        // The children are hidden as well as the view, so that the nail shown now doesn't reappear
        // when the view is next opened for another one.
        for (std::size_t i = 0; i < view->child_count(); ++i) view->child(i)->set_active(false);
        view->set_active(false);
    }
    if (lq::Object* h = main_hand_hint.get())
        if (lq::Object* whole = h->child(hint::kWholeHand)) whole->set_active(true);
}

void Match_Mode_Script::check_level_complete() {
    // Completion runs once: a second pass would add the level's stars to the balance again.
    if (all_nail_main_helper) return;
    for (int i = 0; i < rig::kNails; ++i) {
        lq::Object* star = hint_star(i);
        auto* r = star ? star->get<lq::SpriteRenderer>() : nullptr;
        auto* image = star ? star->get<lq::UiImage>() : nullptr;
        // A nail counts as finished when its hint star is visible, drawn by either a sprite
        // renderer or a UI image. One hidden or missing star ends the check, so with four of five
        // showing nothing happens yet.
        const bool shown = (r && r->enabled()) || (image && image->enabled());
        if (!shown) return;
    }
    // Serves as the guard at the top and as the signal LevelAward::update polls for to show its
    // card.
    all_nail_main_helper = true;
    for (int i = 0; i < rig::kNails; ++i)
        if (lq::Object* n = rig_nail(i)) set_tap(*n, false, false);
    slide_whole_hand(false, false);
    for (const auto* panel : {&main_panel, &polish_panel, &pattern_panel, &sticker_panel,
                              &pattern_scaler, &main_hand_hint})
        set_active(*panel, false);
    for (const auto* panel : {&sticker_panel, &pattern_panel, &polish_panel})
        slide_panel(*panel, rig::kPanelHidden);
    set_active(pattern_color_panel, false);
    for (const Slide& s : kFinishing) slide(s.name, s.to, 0.3f, true);
    // The mark and the award are written in this one frame, so the store
    // commits both or neither.
    const std::string& level_name = GameManager::Instance().current_level_name;
    lq::Store& store = engine().store();
    // The level's name doubles as its store key, and 1 marks it completed.
    store.set_int(level_name, 1);
    // The award is added to the stored balance: with 20 stars and an award of 3, the store then
    // holds 23.
    store.set_int(store_key::kStars,
                  store.get_int(store_key::kStars) + stars_for_level(level_name));
    play("Win_Sound5");
    play_particles("ConfettiExplosionMix");
    show_step(match_step::kComplete);
    if (lq::Object* question = part("Home_Question_Text"))
        if (auto* text = question->get<lq::Text>()) text->say(kLeaveWon);
}

void Match_Mode_Script::next() {
    button_sound();
    // The loading screen is opened the same way for any target, so where to go next travels in
    // GameManager and has to be set before the load is requested.
    GameManager::Instance().scene_name = destination::kSelection;
    GameManager::Instance().select_show = true;
    engine().scenes.load(screen::kLoading);
}

rig::HomeAnswers Match_Mode_Script::home_answers() const {
    return kHomeAnswers;
}

void Match_Mode_Script::tick_btn() {
    // The question disappears 0.2 s after the tap while the panel starts to dim; the popup starts
    // sliding in at 0.7 s, when the 0.5 s fade is over, and arrives at 1 s.
    run_move(lq::Sequence{}
                 .then([this] { button_sound(); })
                 .wait(0.2)
                 .then([this] {
                     // The question gives way to the popup that asks it again,
                     // so a single card shows under the dim.
                     for (const char* answer : {"Cross", "Tick"}) {
                         // Hiding an answer's sprite and closing its taps are separate steps; both
                         // are needed so that an unseen button can't be pressed.
                         if (lq::Object* o = part(answer)) set_tap(*o, false, false);
                         show_sprite(answer, false);
                     }
                     if (lq::Object* panel = part("Home_Panel"))
                         engine().tweens.add(lq::tween::fade(*panel, 0.6f).duration(0.5f));
                 })
                 .wait(0.5)
                 .then([this] {
                     if (lq::Object* popup = part("Home_PopUp")) {
                         // The shown and hidden places share x 5.75, so the popup moves along y
                         // alone.
                         engine().tweens.add(move_local_keeping_z(*popup, kPopUpShown)
                                                 .duration(0.3f)
                                                 .ease(lq::Ease::OutBack));
                         // "Leave this level?" now takes every tap.
                         engine().router.open_modal({lq::Ref<lq::Object>(popup)});
                     }
                 }));
}

// Writes nothing to the store: a won level was already stored by check_level_complete, and an
// unfinished one is simply left.
void Match_Mode_Script::yes() {
    button_sound();
    engine().scenes.load(screen::kModeSelection);
}

// Sends the popup back to its hidden place and clears the dimming that tick_btn started. Both
// tweens start at once, unlike the staged opening.
void Match_Mode_Script::no() {
    cross_btn();
    if (lq::Object* popup = part("Home_PopUp"))
        engine().tweens.add(
            move_local_keeping_z(*popup, kPopUpHidden).duration(0.3f).ease(lq::Ease::OutBack));
    if (lq::Object* panel = part("Home_Panel"))
        engine().tweens.add(lq::tween::fade(*panel, 0).duration(0.5f));
}
