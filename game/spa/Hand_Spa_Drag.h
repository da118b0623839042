#pragma once
// Lets the player pick up the spa tool whose turn it is and work the hand
// with it. While held, the tool follows the pointer (keeping the point where
// it was grabbed; lq::DragBehaviour does the picking up and moving, with the
// grab offset, `pos` and the three notifications) and, every frame, works
// each of its targets that its working area touches: foam, bubbles and
// cream grow, pimples step through their removal pictures, marks fade.
//
// The working area is a disc around the tool's child "Working_End" (the
// middle of the sponge's and the tissue's face, the spray in front of the
// bottle's spout, the tube's nozzle, the remover's loop, the cleaner's tip;
// the tool itself where the scene gives none), as large as that part is
// drawn, so a mark is worked by the part of the tool the player sees on
// it. Arrows point at the targets still to do, the tool's sound plays while
// it works, and each finished target gives a sparkle and a success sound
// once. On release the tool goes back to where it was picked up.
//
// Hand_Spa_Script attaches a fresh one for each step, so the reward flags
// always start cleared, and removes it when the step is over.
#include <vector>

#include "engine/input/drag_behaviour.h"
#include "engine/scene/ref.h"

class Hand_Spa_Script;
struct SpaTool;
struct SpaTarget;

class Hand_Spa_Drag : public lq::DragBehaviour {
  public:
    // `pos`, where the tool was picked up, is where it returns on release.
    Hand_Spa_Drag() : DragBehaviour(RecordPos::after_down_notice) {}

    // Set when a target has given its reward, so it gives it only once.
    bool dust1_helper = false;
    bool dust2_helper = false;
    bool injury1_helper = false;
    bool injury2_helper = false;
    bool pimple1_helper = false;
    bool pimple2_helper = false;
    bool thumb_helper = false;
    bool finger1_helper = false;
    bool finger2_helper = false;
    bool finger3_helper = false;
    bool finger4_helper = false;

    void awake() override;

  protected:
    void picked_up(const lq::PointerEvent& event) override;
    void moved(const lq::PointerEvent& event, lq::Vec3 moved_to) override;
    void dropped(const lq::PointerEvent& event) override;

  private:
    // A target's parts, found once when the behaviour is attached.
    struct Target {
        const SpaTarget* row;
        lq::Ref<lq::Object> hit_area, worked, arrow, reward;
    };

    bool unfinished(const Target& target) const;
    void work(Target& target);
    void step_picture(Target& target);

    // Where the tool works: its "Working_End" child, or the tool itself.
    lq::Vec2 working_point(lq::Vec3 tool_at) const;
    // The radius of the working area in world units, scaled with the tool.
    float reach() const;

    const SpaTool* tool_ = nullptr;
    lq::Ref<lq::Object> working_end_;
    lq::Ref<Hand_Spa_Script> script_;
    lq::Ref<lq::Object> blinker_, shadow_, working_sound_, down_sound_, up_sound_;
    std::vector<Target> targets_;
};
