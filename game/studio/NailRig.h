#pragma once
// The hand-and-nail rig that both design modes drive: the client's hand
// ("Main_Hand" with its five nails), the finger pieces "M_T" ... "M_F4",
// the background "Bg", the colour plate "Plate" and the brush, with the
// sprite tables and the state the operations below keep.
//
// Free_Mode_Script and Match_Mode_Script derive from it, so the tables and
// the state carry the same field names on both scripts and a scene binds to
// them the same way (register them with register_rig_fields). The flow
// both modes share is here too (NailRigFlow.cpp): the sounds, the slides of
// buttons and panels and their places, the way back to the whole hand and
// the Home confirmation. The mode scripts add what is theirs: free mode's
// pages, or judging in match play.
//
// Every nail is reached by its child index under "Main_Hand" (0 thumb, 1 to
// 4 fingers) and every layer of a nail by its child index:
//   0 shape (its child 0 holds the shape's sprite mask)   1 overlay
//   2 polish holder (painting controller; child 1 the polish surface)
//   3 pattern   4 sticker   5 sticker guide   6 highlight particles
//   7 selection marker
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/PaintHost.h"

namespace rig {
constexpr int kNails = 5;
constexpr int kShapes = 8;

enum Layer : int {
    kShape = 0,
    kOverlay = 1,
    kPolishHolder = 2,
    kPattern = 3,
    kSticker = 4,
    kStickerGuide = 5,
    kHighlight = 6,
    kMarker = 7,
};
constexpr int kPolishSurface = 1;  // child of the polish holder
constexpr int kShapeMask = 0;      // child of the shape layer

// The pose of the whole hand at rest, where zooming back returns it.
constexpr lq::Vec3 kRestPosition{0.09f, -0.72f, 0};
constexpr lq::Vec3 kRestScale{0.55f, 0.55f, 1};
constexpr lq::Vec3 kZoomScale{2.8f, 2.5f, 1};
constexpr float kZoomSeconds = 0.5f;

// Interface panels rest here while their page is open and are put away
// here, out of sight.
constexpr lq::Vec3 kPanelShown{0, -4.120102f, 0};
constexpr lq::Vec3 kPanelHidden{0, -242, 0};
constexpr float kPanelSeconds = 0.2f;
constexpr float kButtonSeconds = 0.3f;

// A button of the screen that slides between two places.
struct Places {
    const char* name;
    lq::Vec2 shown, hidden;
};
// The whole hand's buttons and the way back to it, alike in both modes.
inline constexpr Places kWholeHandButtons[] = {
    {"Hand_Button", {-4.03f, -0.62f}, {-6.3f, -0.62f}},
    {"Nails_Button", {-4.03f, 0.71f}, {-6.3f, 0.71f}},
    {"Bg_Button", {-4.03f, -1.93f}, {-6.3f, -1.93f}},
};
inline constexpr Places kHome{"Home", {-4.29f, 2.59f}, {-6.56f, 2.59f}};
inline constexpr Places kHandBack{"Hand_Back_Button", {-4.29f, 2.59f}, {-5.87f, 2.57f}};

// A pattern button's window behind light and dark patterns; a pattern whose
// lightness is below the threshold counts as dark. The scene starts the
// buttons on the first, for the white patterns.
inline constexpr lq::Color kBehindLightPattern{0.24f, 0.13f, 0.40f, 1};
inline constexpr lq::Color kBehindDarkPattern{0.96f, 0.93f, 0.99f, 1};
inline constexpr float kDarkPatternBelow = 0.45f;

// Where "Cross" and "Tick" stand while "Home" asks, and when put away.
struct HomeAnswers {
    lq::Vec2 cross_asked, tick_asked, cross_away, tick_away;
};
}  // namespace rig

class Color_Manager;

class NailRig : public lq::Behaviour, public PaintHost {
  public:
    using Sprites = std::vector<const lq::Sprite*>;
    using Textures = std::vector<const lq::Texture*>;

    // Tables, set by the scene. Index k of the hand tables is hand k; index
    // s of the shape tables is shape s of that finger.
    Sprites hands;
    Sprites thumb_hand_color, finger1_hand_color, finger2_hand_color, finger3_hand_color,
        finger4_hand_color;
    Sprites thumb, finger1, finger2, finger3, finger4;
    Textures thumb_tex, finger1_tex, finger2_tex, finger3_tex, finger4_tex;
    Sprites thumb_overlay, finger1_overlay, finger2_overlay, finger3_overlay, finger4_overlay;
    Sprites nails_pattern;
    Sprites stickers;
    Sprites bgz;
    std::vector<lq::Vec2> nail_pos;
    std::vector<lq::Vec3> nail_rot;
    std::vector<lq::Vec2> sticker_pos;
    std::vector<lq::Vec2> sticker_rect_low, sticker_rect_high;
    std::vector<lq::Ref<lq::Object>> nail_stars;
    lq::Ref<lq::Object> brush;

    // The panels of a nail's steps, shared by both modes' flows.
    lq::Ref<lq::Object> main_panel;
    lq::Ref<lq::Object> polish_panel;         // one button per polish colour
    lq::Ref<lq::Object> pattern_panel;        // one button per pattern
    lq::Ref<lq::Object> pattern_color_panel;  // its child 0 holds the colour buttons
    lq::Ref<lq::Object> sticker_panel;
    lq::Ref<lq::Object> pattern_scaler;  // the pattern size slider

    // Rig state; every screen opening starts from these values.
    int nail = 0;                         // the shape the next shape change shows
    int bg_no = 0;                        // the background the next background change shows
    int child_no2 = 0;                    // the nail being edited
    int child_no = 0;                     // the same nail, found again by name when it is isolated
    lq::Ref<lq::Object> selected_object;  // that nail's polish surface
    lq::Color polish_select{1, 0, 0, 1};
    bool paint_helper = false;    // the player has painted (set by the polish surface)
    bool pattern_design = false;  // the pattern's size is right (set by the sizing logic)

    // A design screen serves one mode: opened on its own (a tester's
    // --scene), it says which, so the brush and the pattern sizing serve it
    // as they do after the mode selection. A mode already set is kept.
    void awake() override;

    // The nail i of "Main_Hand" and one of its layers; null, logged once, when
    // the scene lacks it.
    lq::Object* rig_nail(int i);
    lq::Object* layer(int i, int child);
    // The sticker box of nail i, in the nail's local space.
    bool sticker_box(int i, lq::Vec2& low, lq::Vec2& high) const;

    // What the polish surfaces ask of the screen's mode script.
    lq::Object* paint_brush() const override { return brush.get(); }
    void set_paint_helper(bool painted) override { paint_helper = painted; }
    // The nail and panel buttons both design screens share are bound to
    // these (as NailRig.fingers_btn and so on); each mode answers them its
    // own way.
    virtual void _hand_btn() = 0;
    virtual void nail_change_btn() = 0;
    virtual void _bg_btn() = 0;
    virtual void fingers_btn() = 0;
    virtual void polish_color() = 0;
    virtual void pattern_btn() = 0;
    virtual void pattern_color_btn() = 0;
    virtual void sticker_btn() = 0;

    // Back to the whole hand: the zoom back, then hand_back_wait, which puts
    // the editing view away and gives the hand back its buttons.
    void hand_back_btn();
    void button_sound();
    // "Home" asks before the design is left: "Cross" and "Tick" slide out
    // of it and become tappable; "Cross" puts them away and gives "Home"
    // back.
    void home();
    void cross_btn();
    // The more-games and rate pages, from the final buttons.
    void _more();
    void _rate();

    // The sizing logic's verdict at a pointer release.
    virtual void pattern_size_judged(bool right) { pattern_design = right; }

    // What the operations show, for taking a change back: a polish colour
    // on the brush and the plate (as polish_select), a pattern colour on
    // the pattern choices, shape s on all five nails, and which polish
    // button is marked as chosen (none for null).
    void show_polish_colour(lq::Color colour);
    void preview_pattern_colour(lq::Color colour);
    void show_shape(int shape);
    // The shape the nails show, by its index in the shape tables; -1 for a
    // picture the tables do not hold.
    int shown_shape();
    void mark_polish_buttons(const lq::Object* selected);

    const Sprites& shape_sprites(int i) const;
    const Textures& shape_textures(int i) const;
    const Sprites& shape_overlays(int i) const;

  protected:
    // The class name the scene knows this script by, for log lines.
    std::string_view script_name() const { return SceneLookup(*this).script(); }
    // Gives a newly chosen sticker the mode's drag behaviour, once.
    virtual void ensure_sticker_drag(lq::Object& sticker) = 0;

    // Lookups that name this script in their log lines.
    SceneLookup scene() { return SceneLookup(*this); }
    // A named part of the screen, looked up once.
    lq::Object* part(std::string_view name);

    // A sequence that moves the pages or the hand: while it runs the screen
    // is between pages and takes no press (see PointerRouter::Hold), and a
    // press held across it is no click. Every timing stays as it is.
    int run_move(lq::Sequence sequence);

    // The small moves of both modes' flows.
    void play(const char* sound);
    void slide(std::string_view name, lq::Vec2 to, float seconds, bool linear);
    void slide(const rig::Places& button, bool shown, float seconds = rig::kButtonSeconds,
               bool linear = true);
    void slide_panel(const lq::Ref<lq::Object>& panel, lq::Vec3 to,
                     float seconds = rig::kPanelSeconds);
    void set_active(const lq::Ref<lq::Object>& o, bool on);
    // Its sprite renderer or interface image on or off.
    void show_sprite(lq::Object* o, bool on);
    void show_sprite(std::string_view name, bool on) { show_sprite(part(name), on); }
    // "Hand_Button", "Nails_Button" and "Bg_Button", and "Home" with them.
    void slide_whole_hand(bool shown, bool with_home);

    // The steps of the way back that are each mode's own: more of the
    // editing view put away (0.2 s after the press), and the whole hand's
    // buttons given back (0.3 s later).
    virtual void put_away_nail_view() {}
    virtual void back_on_whole_hand() = 0;

    // The operations, without the sounds and judging of the modes.
    void change_hand();
    // The brush shows the colour the nail's surface will paint with before a
    // polish is chosen: the pen colour it was left with, at first the
    // palette's first red.
    void tint_brush_as_pen(int nail);
    // The sparkles greet a new shape; match play judges it instead.
    void change_nail_shape(bool sparkle = true);
    void change_background();
    // Which nail clickedCardName names; false (child_no2 kept) for none.
    bool choose_tapped_nail();
    void stop_highlights();
    // The nails beside the open one leave the view as the zoom starts and
    // are hidden 0.2 s into it: meanwhile they are drawn from the pictures
    // they were drawn with at rest, instead of each being read again whole
    // for those few frames beside the open one.
    void hold_other_nails(bool on);
    void zoom_onto_nail();
    void isolate_nail();
    void zoom_back();
    // Every nail tappable again; free mode also hides the nails' own sprites.
    void restore_hand(bool hide_nail_sprites);
    void set_polish_colour();
    void set_pattern();
    void set_pattern_colour();
    void set_sticker();

    // The polish page of the open nail made ready, before its panel slides
    // in: no colour marked, the brush in the surface's pen colour, the
    // nail's painting controller on and its surface the selected object.
    void ready_polish();
    // Switches the painting controller on the polish holder of nail i.
    void set_painting(int i, bool on);
    // Polish button j and pattern-colour button j show palette colour j.
    void colour_panels_from_palette(const Color_Manager* palette);

    // Where this mode places the two answers to "Home".
    virtual rig::HomeAnswers home_answers() const = 0;

    void set_follow_pointer(bool on);
    void set_tap(lq::Object& o, bool button_on, bool collider_on);
    // The interface object the pressed panel button is.
    lq::Object* pressed_button();

  private:
    void hand_back_wait();

    std::vector<std::pair<std::string, lq::Ref<lq::Object>>> parts_;
};
