/*
 * Runs a press as down, drag and up, with held_ gating the last two and offset, taken at down,
 * placing the object on each drag.
 */
#include "engine/input/drag_behaviour.h"

#include "engine/input/pointer.h"
#include "engine/scene/world.h"

namespace lq {

DragBehaviour::DragBehaviour(const DragBehaviour& other)
    : Component(other),
      screenPoint(other.screenPoint),
      offset(other.offset),
      pos(other.pos),
      record_pos_(other.record_pos_) {}

void DragBehaviour::show_cursor() {
    if (Pointer* pointer = world().service<Pointer>()) pointer->set_cursor_visible(true);
}

void DragBehaviour::on_pointer_down(const PointerEvent& event) {
    held_ = true;
    Transform& t = object().transform();
    // With the object at x 3 and the pointer at 2.5 the offset is 0.5, so a pointer at 4 puts the
    // object at 4.5.
    offset = t.position() - pointer_point(event);
    if (record_pos_ == RecordPos::before_down_notice) pos = t.position();
    show_cursor();
    ActionDownEvent.notify();
    if (destroyed()) return;
    if (record_pos_ == RecordPos::after_down_notice) pos = t.position();
    picked_up(event);
}

void DragBehaviour::on_pointer_drag(const PointerEvent& event) {
    if (!held_) return;
    Vec3 moved_to = pointer_point(event) + offset;
    object().transform().set_position(moved_to);
    moved(event, moved_to);
    ActionMoveEvent.notify();
    if (destroyed()) return;
    // Still the unclamped point, even if moved() has put the object elsewhere.
    after_move_notice(event, moved_to);
}

void DragBehaviour::on_pointer_up(const PointerEvent& event) {
    if (!held_) return;
    // Cleared before the notification, so listeners already see held() as false.
    held_ = false;
    show_cursor();
    ActionUpEvent.notify();
    if (destroyed()) return;
    dropped(event);
}

}  // namespace lq
