#pragma once
// Lets the player pick up the spa tool whose turn it is and work the hand
// with it. While held, the tool follows the pointer (keeping the point where
// it was grabbed) and, every frame, works each of its targets that its
// reference point is over: foam, bubbles and cream grow, pimples step
// through their removal pictures, marks fade. Arrows point at the targets
// still to do, the tool's sound plays while it works, and each finished
// target gives a sparkle and a success sound once. On release the tool goes
// back to where it was picked up.
//
// Hand_Spa_Script attaches a fresh one for each step, so the reward flags
// always start cleared, and removes it when the step is over.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Hand_Spa_Script;
struct SpaTool;
struct SpaTarget;

class Hand_Spa_Drag : public lq::Component {
  public:
    // Its z is the depth at which the pointer becomes a world point: 0.
    lq::Vec3 screenPoint{};
    // The tool's world position minus the pointer's world point at pointer down.
    lq::Vec3 offset{};
    std::vector<std::function<void()>> ActionDownEvent;
    std::vector<std::function<void()>> ActionMoveEvent;
    std::vector<std::function<void()>> ActionUpEvent;
    // Where the tool was picked up; it returns there on release.
    lq::Vec3 pos{};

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
    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;

  private:
    // A target's parts, found once when the behaviour is attached.
    struct Target {
        const SpaTarget* row;
        lq::Ref<lq::Object> hit_area, worked, arrow, reward;
    };

    lq::Vec3 pointer_world() const;
    bool unfinished(const Target& target) const;
    void work(Target& target);
    void step_picture(Target& target);
    static void notify(const std::vector<std::function<void()>>& listeners);

    const SpaTool* tool_ = nullptr;
    lq::Ref<Hand_Spa_Script> script_;
    lq::Ref<lq::Object> blinker_, shadow_, working_sound_, down_sound_, up_sound_;
    std::vector<Target> targets_;
    // Only a press that this behaviour saw is dragged and released: a tool
    // handed over while the pointer was already down on it waits for the
    // next press.
    bool held_ = false;
};
