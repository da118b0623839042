#pragma once
// Match play: the player rebuilds the chosen level's target nail by nail on
// the hand-and-nail rig. The target is shown in the hint; every choice is
// answered "Right_Sound" or "Wrong_Sound" (and a nod or a shake of the
// pressed button), and a nail's steps only move on when the target is met:
//
//   whole hand: the right shape makes the unfinished nails tappable
//   polish:     the hint's colour painted over enough of the nail, "Done"
//   pattern:    the hint's pattern colour at a size from 0.2 to 0.3
//   sticker:    the right sticker dropped inside its guide
//
// A placed sticker finishes the nail: its star lights and the hand comes
// back. Five stars complete the level once: it is marked in the store and
// earns its stars in the same frame, so one store transaction holds both.
//
// The rig and its operations are NailRig's, shared with free mode; this
// class adds the judging, the hint and the sequences around them.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/ui/string_table.h"
#include "game/match/MatchTarget.h"
#include "game/studio/NailRig.h"

class Match_Mode_Script : public NailRig {
  public:
    std::vector<lq::Color> pixels;  // the canvas as the last "Done" read it
    lq::Ref<lq::Object> main_hand_hint;
    lq::Ref<lq::Object> hand_hint2;
    int a = 0;  // hint size: 0 small, 1 enlarged
    std::vector<lq::Vec3> sticker_rot;
    bool pattern_design_color = false;
    bool main_pattern_helper = false;
    std::array<bool, rig::kNails> nails_done{};
    bool all_nail_main_helper = false;

    void start() override;
    void update() override;

    void _hand_btn() override;
    void nail_change_btn() override;
    void _bg_btn() override;
    void fingers_btn() override;
    void polish_color() override;
    void done_btn();
    void pattern_btn() override;
    void pattern_color_btn() override;
    void sticker_btn() override;
    void big_size_big();

    void polish_done();
    void pattern_done();
    // The sticker is on its guide: the nail is finished.
    void all_done();

    void next();
    void tick_btn();
    void yes();
    void no();

    void win_sound_play();

    // What the sticker drag judges by: the sticker the hint shows on the
    // open nail, and its guide.
    std::string target_sticker() const;
    // What was used nods or shakes, and the hint part it answers is marked.
    void show_judgement(bool right, lq::Object* used);
    const MatchTarget& target() const { return target_; }

    // The polish surfaces serve this script while GameManager.mode is "Match".
    std::string_view paint_mode() const override;

    // A finished step's panel slides down here.
    static constexpr lq::Vec3 kPanelParked{0, -269, 0};

  protected:
    void ensure_sticker_drag(lq::Object& sticker) override;
    rig::HomeAnswers home_answers() const override;
    void pattern_size_judged(bool right) override;
    void put_away_nail_view() override;
    void back_on_whole_hand() override;

  private:
    void set_up_screen();
    void fingers_wait();
    void wait1();
    void wait2();
    void check_level_complete();
    void finish_nail_view();

    // "Right_Sound" or "Wrong_Sound", and the answer shown on screen.
    void judge(bool right, lq::Object* pressed);

    // The line under the level's name that tells what the open step asks.
    void show_step(const lq::Wording& what);
    void scale_hint(lq::Vec2 to, float seconds, lq::Ease ease);
    void set_nail_sparkle(int i, bool on);
    void play_particles(std::string_view name);

    lq::Object* single_view_nail(int i);
    lq::Object* hint_star(int i);

    MatchTarget target_;
    bool polish_finished_ = false;
    float judged_size_ = 0;              // the slider's value at the size last answered
    int hint_taps_ = 0;                  // taps on the hint so far
    std::optional<lq::Vec3> hint_rest_;  // where the small hint rests
};
