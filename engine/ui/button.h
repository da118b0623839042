#pragma once
// A button: fires its bound operations when pressed and released over it.
// Works on the interface canvas (with a UiImage for its area) and in the
// world (with a BoxCollider: a tap button on a sprite). The event system's
// current selection is set to the button before its handlers run.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lq {

class Button : public Component, public Bindable {
  public:
    bool interactable = true;
    std::vector<Binding> on_click;
    float pressed_scale = 0.92f;  // the pressed look: shrinks while held

    const std::vector<Binding>& bindings() const override { return on_click; }
    bool held() const { return held_; }

    // The canvas path and the world path both end here.
    void press();
    void release(bool over);

    // Both the world's pointer router and the event system send these: up
    // comes first (the look is restored), click follows when the pointer was
    // released over the button.
    void on_pointer_down(const PointerEvent&) override { press(); }
    void on_pointer_up(const PointerEvent&) override;
    void on_pointer_click(const PointerEvent&) override;
    void on_disable() override;

  private:
    void restore_look();
    void fire();

    bool held_ = false;
    bool clicked_ = false;  // released after a live press; the click may follow
    Vec3 rest_scale_{1, 1, 1};
};

}  // namespace lq
