#pragma once
// The free-mode sticker drag, added to a nail's sticker layer the first
// time a sticker is chosen for it. The sticker follows the finger from the
// point where it was grabbed and stays inside its nail's sticker box
// (sticker_rect_low .. sticker_rect_high of the edited nail, in the nail's
// local space); it stays where it is dropped.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Drag1 : public lq::Component {
  public:
    lq::Vec3 screenPoint{};  // its z is the depth of the pointer's world point: 0
    lq::Vec3 offset{};       // sticker's world position minus the pointer's at down
    std::vector<std::function<void()>> ActionDownEvent;
    std::vector<std::function<void()>> ActionMoveEvent;
    std::vector<std::function<void()>> ActionUpEvent;
    lq::Vec3 pos{};  // world position at pointer down

    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;

    // The box clamp, in the order the sticker box is checked: bottom, top,
    // right, left; each check reads the position the previous one left.
    static lq::Vec3 clamp_to_box(lq::Vec3 local, lq::Vec2 low, lq::Vec2 high);

  private:
    lq::Vec3 pointer_world() const;
    static void notify(const std::vector<std::function<void()>>& listeners);
};
