#pragma once
// Routes presses on the interface canvas before the world sees them: the
// topmost interactable button or slider under the pointer, or any image
// that blocks presses. Keeps the currently selected interface object.
#include "engine/input/pointer_router.h"
#include "engine/scene/ref.h"

namespace lq {

class EventSystem : public PointerLayer {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    bool press(Vec2 screen) override;
    void drag(Vec2 screen) override;
    void release(Vec2 screen) override;

    Object* selected() const { return selected_.get(); }
    void set_selected(Object* o) { selected_ = Ref<Object>(o); }

private:
    Engine& engine_;
    Ref<Object> pressed_;
    Ref<Object> selected_;
};

}  // namespace lq
