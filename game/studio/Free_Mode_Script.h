#pragma once
// Free mode: the player decorates the five nails with no target. On the
// whole hand the hand, the shape of all nails and the background change;
// tapping a nail zooms onto it and opens its three pages in order (polish
// painted by finger, pattern with colour and size, sticker dragged on the
// nail). Back on the hand after all five nails were opened, "Next" leads to
// the final screen, where the design is photographed, edited on or left.
// "Home" asks first ("Cross" withdraws, "Tick" leaves).
//
// The rig and its operations are NailRig's; this class adds the button
// sound, the page slides and the timed sequences around them. Buttons are
// protected against double presses only by leaving the screen within the
// first 0.2-0.3 s of their sequence.
#include <string_view>

#include "engine/core/math.h"
#include "game/studio/NailRig.h"

class Free_Mode_Script : public NailRig {
  public:
    // Nail 0..4 has been opened at least once.
    bool thumb_helper = false;
    bool finger1_helper = false;
    bool finger2_helper = false;
    bool finger3_helper = false;
    bool finger4_helper = false;
    bool main_helper = false;  // all five opened; stays set

    void start() override;
    void update() override;

    // The rig, with the button sound first.
    void _hand_btn();
    void nail_change_btn();
    void _bg_btn();
    void fingers_btn() override;
    void hand_back_btn();
    void polish_color() override;
    void pattern_btn() override;
    void pattern_color_btn() override;
    void sticker_btn() override;

    // Pages of the open nail.
    void pattern_for();
    void paint_back();
    void sticker_for();
    void pattern_back();
    void polish_done();
    void pattern_done();
    void all_done();

    // Whole hand, final screen, leaving.
    void next();
    void back();
    void replay();
    void home();
    void cross_btn();
    void tick_btn();
    void _more();
    void _rate();
    void button_sound();

    // Where the interface panels rest when shown and when put away.
    static constexpr lq::Vec3 kPanelShown{0, -4.120102f, 0};
    static constexpr lq::Vec3 kPanelHidden{0, -242, 0};

    std::string_view paint_mode() const override;

  protected:
    void ensure_sticker_drag(lq::Object& sticker) override;

  private:
    void fingers_wait();
    void hand_back_wait();
    void mark_visited(const std::string& nail_name);

    enum class Place { Shown, Hidden };
    // Slides a navigation button of the screen to one of its two places.
    void slide(std::string_view button, Place place, float seconds, bool linear);
    void slide_panel(const lq::Ref<lq::Object>& panel, Place place);
    // The same at once, for the pages that open without sliding.
    void place(std::string_view button, Place where);
    void place_panel(const lq::Ref<lq::Object>& panel);
    void set_active(const lq::Ref<lq::Object>& o, bool on);
    void show_sprite(std::string_view name, bool on);
    void set_nail_taps(bool on);
    void play(const char* sound);
};
