#pragma once
// The shared mechanics of everything the player picks up and moves with the
// pointer (a spa tool, a sticker, a sliding strip), written once so that each
// kind of drag adds only its own rule.
//
// Pointer down: the grab offset is the object's world position minus the
// pointer's world point, so the object does not jump under the finger; the
// system cursor is made visible; ActionDownEvent is notified; `pos` keeps
// where the object was picked up (before or after the notification, or not
// at all, as the kind of drag says). While held, every frame: the object is
// put at the pointer's world point plus the offset, then the kind's own step
// runs (clamps, work), then ActionMoveEvent is notified, then whatever the
// kind does after it. Release: the cursor is made visible, ActionUpEvent is
// notified, then the kind's own release.
//
// Only a press that this behaviour saw is dragged and released: one added to
// an object the pointer already holds waits for the next press. A listener
// may destroy the behaviour; the steps after its notification are then
// skipped.
//
// The field names are those the scene files and the game's vocabulary use.
#include "engine/core/math.h"
#include "engine/core/notification.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace lq {

class DragBehaviour : public Component {
  public:
    // Its z is the depth at which the pointer becomes a world point.
    Vec3 screenPoint{};
    // The object's world position minus the pointer's world point at down.
    Vec3 offset{};
    // Listeners subscribe and unsubscribe by ticket, also while notified.
    Notification<> ActionDownEvent;
    Notification<> ActionMoveEvent;
    Notification<> ActionUpEvent;
    // The object's world position at pointer down.
    Vec3 pos{};

    // A copy (a cloned object) has the editor-set fields, no listeners and
    // no press in progress.
    DragBehaviour(const DragBehaviour& other);

    void on_pointer_down(const PointerEvent& event) final;
    void on_pointer_drag(const PointerEvent& event) final;
    void on_pointer_up(const PointerEvent& event) final;

    bool held() const { return held_; }

    // When pointer down takes `pos`, as seen from the down listeners.
    enum class RecordPos { before_down_notice, after_down_notice, never };

  protected:
    explicit DragBehaviour(RecordPos record_pos = RecordPos::before_down_notice)
        : record_pos_(record_pos) {}

    // The kind's own steps, each after the shared ones of its moment.
    virtual void picked_up(const PointerEvent&) {}
    // The object is at moved_to (pointer plus offset, before any clamp);
    // ActionMoveEvent follows.
    virtual void moved(const PointerEvent&, Vec3 /*moved_to*/) {}
    // After ActionMoveEvent, for rules that come after the notification.
    virtual void after_move_notice(const PointerEvent&, Vec3 /*moved_to*/) {}
    virtual void dropped(const PointerEvent&) {}

  private:
    // Through the pointer the engine provides as a service: the platform
    // shows the system cursor as the pointer says.
    void show_cursor();
    Vec3 pointer_point(const PointerEvent& event) const {
        return {event.world.x, event.world.y, screenPoint.z};
    }

    RecordPos record_pos_;
    bool held_ = false;
};

}  // namespace lq
