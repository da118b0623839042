#pragma once
// Routes presses on the interface canvas before the world sees them: the
// topmost interactable button or slider under the pointer, or any image
// that blocks presses. Keeps the currently selected interface object.
//
// The topmost element under the pointer is the last one on a canvas, in
// hierarchy order, whose press area holds the point (an image that is a raycast target, or
// the image or track of a button or slider). The press then goes to the
// nearest button or slider at or above it, so a label or icon on a button
// presses the button; with none, the element just swallows the press. The
// object that takes a press gets the same pointer hooks as a world object
// (down, drag every held frame, up, click when released over it again).
#include "engine/input/pointer_router.h"
#include "engine/scene/ref.h"

namespace lq {

class Engine;

class EventSystem : public PointerLayer {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    bool press(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;

    // Lets go of the press in progress without a click: the pressed object
    // gets up, and the release that follows goes nowhere (a list that
    // started to scroll under the finger).
    void cancel_press(const PointerEvent& event);

    Object* selected() const { return selected_.get(); }
    void set_selected(Object* o) { selected_ = Ref<Object>(o); }

    // The topmost interface element under a world point, and the object
    // that would take a press there (null when it only blocks).
    Object* element_at(Vec2 world) const;
    static Object* press_target(Object* element);

  private:
    Engine& engine_;
    Ref<Object> pressed_;
    Ref<Object> selected_;
};

}  // namespace lq
