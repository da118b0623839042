/*
 * Turns the buttons of free mode into timed sequences over the nail rig. A tapped nail goes from
 * fingers_btn through the zoom into fingers_wait, which opens the polish page; from there the
 * arrows change page through turn_page and the Done buttons through open_at_once, both reading the
 * same page table. The rig's child_no2 names the open nail throughout, so it has to be chosen
 * before the zoom and the pages use it. Each opened nail sets a flag, and once all five are set
 * the return to the hand also brings in Next, which leads to the final buttons.
 */
#include "game/studio/Free_Mode_Script.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/GetName.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/DesignHistory.h"
#include "game/studio/Drag1.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "game/studio/RigFields.h"

namespace {

// The buttons of free mode's own pages and of its final screen.
constexpr rig::Places kNext{"Next", {3.84f, 0}, {5.67f, 0}};
// The two points of an arrow differ only in x, the second lying farther out on the same side, so
// arrows move straight sideways.
constexpr rig::Places kPatternForward{"Pattern_Forward", {3.82f, 0}, {5.66f, 0}};
constexpr rig::Places kPaintBackward{"Paint_Backward", {-2.76f, 0.99f}, {-6.32f, 0.99f}};
constexpr rig::Places kStickerForward{"Sticker_Forward", {3.808f, 0}, {6.32f, 0}};
constexpr rig::Places kPatternBackward{"Pattern_Backward", {-3.5f, 0}, {-6.5f, 0}};
// next slides this whole list in and back slides it out, so a button added here takes part in
// both.
constexpr rig::Places kFinalButtons[] = {
    {"Back", {-4.22f, 0}, {-5.5f, 0}},
    {"More", {-4.22f, -1.034f}, {-5.5f, -1.034f}},
    {"Rate", {-4.22f, -2.128f}, {-5.5f, -2.128f}},
    {"Camera_btn", {3.84f, -0.89f}, {5.67f, -0.89f}},
    {"Replay", {3.84f, 0}, {5.67f, 0}},
    {"Album_btn", {3.84f, -1.78f}, {5.67f, -1.78f}},
};
constexpr rig::HomeAnswers kHomeAnswers{{0, -0.506f}, {0.53f, 0}, {0, -0.01f}, {0, 0}};

using Panel = lq::Ref<lq::Object> NailRig::*;

// A page of the open nail: the panel that slides in, what opens with it,
// its arrows (and how fast they come in) and whether the nail paints.
struct PageInfo {
    // Pointers to members of NailRig, not objects: the table is static and holds nothing of a
    // scene, and each use resolves them with this->*.
    Panel panel;
    std::vector<Panel> with;
    std::vector<const rig::Places*> arrows;
    float arrows_in;
    bool paints;
};

// The enum's value is the row number, so the rows must stay in the order Polish, Pattern, Sticker.
// The table is built on the first call and then kept, which is why callers may hold the returned
// reference.
const PageInfo& page_info(Free_Mode_Script::Page page) {
    static const PageInfo pages[] = {
        {&NailRig::polish_panel, {}, {&kPatternForward}, 0.3f, true},
        {&NailRig::pattern_panel,
         {&NailRig::pattern_color_panel, &NailRig::pattern_scaler},
         {&kPaintBackward, &kStickerForward},
         0.2f,
         false},
        {&NailRig::sticker_panel, {}, {&kPatternBackward}, 0.3f, false},
    };
    return pages[static_cast<int>(page)];
}

// The page turns the arrows make: the wait after the button sound, then the
// wait while the old page leaves.
struct Turn {
    Free_Mode_Script::Page from, to;
    double before, between;
};
using Page = Free_Mode_Script::Page;
// Pages connect only to their neighbours. A pair that is not listed, such as Polish to Sticker,
// makes turn_page do nothing, without even the button sound.
constexpr Turn kTurns[] = {
    {Page::Polish, Page::Pattern, 0.3, 0.2},
    {Page::Pattern, Page::Polish, 0.3, 0.2},
    {Page::Pattern, Page::Sticker, 0.2, 0.2},
    {Page::Sticker, Page::Pattern, 0.2, 0.3},
};

}  // namespace

// The palette is the one found under this script's name; with none, the panels keep the colours
// they have.
void Free_Mode_Script::start() {
    colour_panels_from_palette(Color_Manager::find(engine(), script_name()));
}

std::string_view Free_Mode_Script::paint_mode() const {
    return design_mode::kFree;
}

// The painter's finished stroke is passed on to the history on this same object; without a history
// the stroke simply goes unrecorded.
void Free_Mode_Script::stroke_kept(RenderTexturePainter& surface) {
    if (auto* history = object().get<DesignHistory>()) history->stroke_kept(surface);
}

// The sum of the five flags is taken here and not in mark_visited, so main_helper follows at the
// next update after the fifth nail is opened. It is never cleared here, and back_on_whole_hand
// reads it.
void Free_Mode_Script::update() {
    if (!main_helper && thumb_helper && finger1_helper && finger2_helper && finger3_helper &&
        finger4_helper)
        main_helper = true;
}

void Free_Mode_Script::place(const rig::Places& button, bool shown) {
    if (lq::Object* o = part(button.name)) {
        // A slide still under way would carry it off again.
        engine().tweens.cancel(*o);
        lq::Vec2 to = shown ? button.shown : button.hidden;
        o->transform().set_local_position({to.x, to.y, 0});
    }
}

void Free_Mode_Script::place_panel(const lq::Ref<lq::Object>& panel) {
    if (lq::Object* o = panel.get()) {
        engine().tweens.cancel(*o);
        o->transform().set_local_position(rig::kPanelShown);
    }
}

// Touches only the nails' buttons and leaves their colliders alone, unlike set_tap. next switches
// the taps off for the final screen and back switches them on again.
void Free_Mode_Script::set_nail_taps(bool on) {
    for (int i = 0; i < rig::kNails; ++i)
        if (lq::Object* n = rig_nail(i))
            if (auto* button = n->get<lq::Button>()) button->set_enabled(on);
}

void Free_Mode_Script::ensure_sticker_drag(lq::Object& sticker) {
    // set_sticker calls this again for each sticker chosen, so the test keeps one sticker from
    // collecting several drags.
    if (!sticker.get<Drag1>()) sticker.add<Drag1>();
}

// Works by the object's name, so the nails must be called exactly this. Any other name marks
// nothing, and opening a nail again changes nothing.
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
    // The same pressed button that gave the colour loses its cover image, while the covers of the
    // others are switched on.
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

// GetName::clickedCardName must already hold the tapped nail's name. choose_tapped_nail turns it
// into child_no2, which zoom_onto_nail needs for its target and for holding the other nails, so
// the choice has to come first. What follows the start of the zoom is timed in fingers_wait.
void Free_Mode_Script::fingers_btn() {
    button_sound();
    choose_tapped_nail();
    mark_visited(GetName::clickedCardName);
    stop_highlights();
    zoom_onto_nail();
    fingers_wait();
}

void Free_Mode_Script::fingers_wait() {
    // The steps fall at 0, 0.2, 0.5, 0.7 and 1.0 s after the tap. The brush begins to follow the
    // pointer only in the last one, together with the polish panel's slide, so a finger still down
    // from the tap does not drag it about during the zoom.
    run_move(lq::Sequence{}
                 .then([this] { set_active(brush, false); })
                 .wait(0.2)
                 .then([this] {
                     isolate_nail();
                     slide_whole_hand(false, true);
                     slide(kNext, false);
                 })
                 .wait(0.3)
                 .then([this] {
                     slide(rig::kHandBack, true);
                     // The open nail is a child of Main_Hand, so only the hand's picture is
                     // hidden; switching the whole object off would take the nail with it.
                     show_sprite("Main_Hand", false);
                     set_active(main_panel, true);
                 })
                 .wait(0.2)
                 .then([this] { ready_polish(); })
                 .wait(0.3)
                 .then([this] {
                     slide_panel(polish_panel, rig::kPanelShown);
                     slide(kPatternForward, true, 0.3f, false);
                     set_follow_pointer(true);
                     play("Entry_Sound");
                 }));
}

// Switches a page's panel and its companions together but moves nothing: the caller still has to
// slide or place the panel. The pattern page is the one with companions, its colour panel and size
// slider.
void Free_Mode_Script::set_page_panels(Page page, bool on) {
    const PageInfo& p = page_info(page);
    set_active(this->*p.panel, on);
    for (Panel with : p.with) set_active(this->*with, on);
}

void Free_Mode_Script::turn_page(Page from, Page to) {
    // For Polish to Pattern the sound comes at 0 s, at 0.3 s the forward arrow and the polish
    // panel start to leave and painting stops, and at 0.5 s the pattern page is switched on and
    // slides in.
    for (const Turn& turn : kTurns) {
        if (turn.from != from || turn.to != to) continue;
        // The later steps run after this function has returned, so they capture the pages by value
        // and look up the table again.
        run_move(lq::Sequence{}
                     .then([this] { button_sound(); })
                     .wait(turn.before)
                     .then([this, from] {
                         const PageInfo& leaving = page_info(from);
                         for (const rig::Places* arrow : leaving.arrows)
                             slide(*arrow, false, 0.3f, false);
                         slide_panel(this->*leaving.panel, rig::kPanelHidden);
                         if (leaving.paints) {
                             // Switching a controller off also ends a stroke still under way,
                             // because its on_disable closes the stroke.
                             for (int i = 0; i < rig::kNails; ++i) set_painting(i, false);
                             set_follow_pointer(false);
                         }
                     })
                     .wait(turn.between)
                     .then([this, from, to] {
                         const PageInfo& opening = page_info(to);
                         // The old page stays active until this step so that its slide out can be
                         // seen.
                         set_page_panels(from, false);
                         set_page_panels(to, true);
                         slide_panel(this->*opening.panel, rig::kPanelShown);
                         for (const rig::Places* arrow : opening.arrows)
                             slide(*arrow, true, opening.arrows_in, false);
                         play("Entry_Sound");
                         if (opening.paints) {
                             // Only the open nail is active, so only it paints.
                             for (int i = 0; i < rig::kNails; ++i) set_painting(i, true);
                             set_follow_pointer(true);
                         }
                     }));
        return;
    }
}

void Free_Mode_Script::pattern_for() {
    turn_page(Page::Polish, Page::Pattern);
}

void Free_Mode_Script::paint_back() {
    turn_page(Page::Pattern, Page::Polish);
}

void Free_Mode_Script::sticker_for() {
    turn_page(Page::Pattern, Page::Sticker);
}

void Free_Mode_Script::pattern_back() {
    turn_page(Page::Sticker, Page::Pattern);
}

// The Done buttons change page without sliding. The page they open is put in
// its place at once, with the arrows of that page: a panel that was put away
// by the last return to the hand would otherwise open out of sight. The size
// slider comes 0.5 s after the pattern page.
void Free_Mode_Script::open_at_once(Page from, Page to) {
    const PageInfo& opening = page_info(to);
    set_page_panels(from, false);
    set_active(this->*opening.panel, true);
    // The size slider is held back here; polish_done, the caller that opens the pattern page this
    // way, switches it on in its own sequence.
    for (Panel with : opening.with)
        if (with != &NailRig::pattern_scaler) set_active(this->*with, true);
    place_panel(this->*opening.panel);
    for (const rig::Places* arrow : page_info(from).arrows) place(*arrow, false);
    for (const rig::Places* arrow : opening.arrows) place(*arrow, true);
}

void Free_Mode_Script::polish_done() {
    // Painting stops before the page changes, so a finger on the pattern page adds no polish. The
    // other nails are inactive while this one is open, so stopping its controller is enough.
    set_painting(child_no2, false);
    set_active(brush, false);
    open_at_once(Page::Polish, Page::Pattern);
    run_move(lq::Sequence{}.wait(0.5).then([this] { set_active(pattern_scaler, true); }));
}

void Free_Mode_Script::pattern_done() {
    // set_pattern switches this script on at each pattern choice, so choosing a pattern again
    // after coming back from the stickers revives it.
    if (lq::Object* check = part("PatternScaleCheck"))
        if (auto* sizing = check->get<Pattern_Scaler_Script>()) sizing->set_enabled(false);
    open_at_once(Page::Pattern, Page::Sticker);
    // wait2 only waits, twice 0.5 s: the page it opened stays still for that
    // second, so the second tap of a double tap does not reach All_Done,
    // which lies where Pattern_Done was.
    run_move(lq::Sequence{}.wait(0.5).wait(0.5));
}

void Free_Mode_Script::all_done() {
    // The hand returns at 0.5 s, the big star shows from 1.5 s to 2.5 s, and then the nail's own
    // star is switched on and scaled to 0.7.
    run_move(
        lq::Sequence{}
            .wait(0.5)
            .then([this] { hand_back_btn(); })
            .wait(1)
            .then([this] { show_sprite("Big_Star", true); })
            .wait(1)
            .then([this] {
                show_sprite("Big_Star", false);
                // A negative child_no2 becomes a huge index here and fails the size test just like
                // one past the end; the nail then gets no star.
                auto i = static_cast<std::size_t>(child_no2);
                lq::Object* star = i < nail_stars.size() ? nail_stars[i].get() : nullptr;
                if (!star) return;
                if (auto* image = star->get<lq::UiImage>()) image->set_enabled(true);
                engine().tweens.add(
                    scale_keeping_z(*star, {0.7f, 0.7f}).duration(0.3f).ease(lq::Ease::Linear));
            }));
}

// Whatever page the nail was left on, everything of the editing view is
// put away, so the next nail always opens on the polish page.
void Free_Mode_Script::put_away_nail_view() {
    for (const rig::Places* arrow :
         {&kPaintBackward, &kStickerForward, &kPatternBackward, &kPatternForward})
        slide(*arrow, false, 0.3f, false);
}

void Free_Mode_Script::back_on_whole_hand() {
    // Brings the nails back and makes them tappable again, and passes true so that each nail's own
    // sprite is hidden while its layers stay.
    restore_hand(true);
    slide_whole_hand(true, true);
    // Until all five nails have been opened the hand comes back without Next, which keeps the
    // final screen out of reach.
    if (main_helper) slide(kNext, true);
}

void Free_Mode_Script::next() {
    run_move(lq::Sequence{}
                 .then([this] { button_sound(); })
                 .wait(0.3)
                 .then([this] {
                     // Taps go off before the hand's controls leave, so no nail can be opened from
                     // behind the final buttons.
                     set_nail_taps(false);
                     slide_whole_hand(false, false);
                     slide(kNext, false);
                 })
                 .wait(0.3)
                 .then([this] {
                     for (const rig::Places& b : kFinalButtons) slide(b, true);
                 }));
}

void Free_Mode_Script::back() {
    // Undoes next in steps at 0.3, 0.6 and 0.9 s. The nail taps come back last, when the final
    // buttons have been sent off and the hand's controls are on their way in.
    run_move(lq::Sequence{}
                 .then([this] { button_sound(); })
                 .wait(0.3)
                 .then([this] {
                     for (const rig::Places& b : kFinalButtons) slide(b, false);
                 })
                 .wait(0.3)
                 .then([this] {
                     slide_whole_hand(true, true);
                     // No test of main_helper is needed: the final screen is reached through Next,
                     // which comes in only after that flag is set.
                     slide(kNext, true);
                 })
                 .wait(0.3)
                 .then([this] { set_nail_taps(true); }));
}

void Free_Mode_Script::replay() {
    run_move(lq::Sequence{}.wait(0.2).then([this] {
        // The destination is written before the load, so the loading screen finds it already set
        // when it starts.
        GameManager::Instance().scene_name = destination::kSelection;
        engine().scenes.load(screen::kLoading);
    }));
}

rig::HomeAnswers Free_Mode_Script::home_answers() const {
    return kHomeAnswers;
}

void Free_Mode_Script::tick_btn() {
    // Goes straight to the mode selection and, unlike replay, sets no destination. The 0.2 s wait
    // lies between the sound and the change of screen.
    run_move(lq::Sequence{}.then([this] { button_sound(); }).wait(0.2).then([this] {
        engine().scenes.load(screen::kModeSelection);
    }));
}

LQ_REGISTER(Free_Mode_Script) {
    // The fields shared by the rig are added by its own helper, so only the flags this class
    // declares are listed here. Among the operations, home, cross_btn, hand_back_btn and a few
    // others are inherited from the rig.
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
