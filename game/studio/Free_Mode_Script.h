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
    void _hand_btn() override;
    void nail_change_btn() override;
    void _bg_btn() override;
    void fingers_btn() override;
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
    void tick_btn();

    std::string_view paint_mode() const override;
    // Its DesignHistory keeps the order of the nails' strokes.
    void stroke_kept(RenderTexturePainter& surface) override;

    // The pages of an open nail, in the order the arrows step through them.
    enum class Page { Polish, Pattern, Sticker };

  protected:
    void ensure_sticker_drag(lq::Object& sticker) override;
    rig::HomeAnswers home_answers() const override;
    void put_away_nail_view() override;
    void back_on_whole_hand() override;

  private:
    void fingers_wait();
    void mark_visited(const std::string& nail_name);
    // An arrow's page turn: the old page slides out, the new one in.
    void turn_page(Page from, Page to);
    // A Done button's page change, without slides.
    void open_at_once(Page from, Page to);
    void set_page_panels(Page page, bool on);
    // A button or panel put in its place at once.
    void place(const rig::Places& button, bool shown);
    void place_panel(const lq::Ref<lq::Object>& panel);
    void set_nail_taps(bool on);
};
