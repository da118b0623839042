#pragma once
// The match-play sticker drag, added to the open nail's sticker layer the
// first time a sticker is chosen for it. Like the free-mode drag it keeps
// the sticker inside the nail's sticker box; in addition the right sticker
// (the one the hint shows) lights its guide while held, and snaps onto the
// guide as soon as a drag frame finds it strictly inside the guide's
// bounds. A placed sticker turns to its nail's angle, finishes the nail and
// can never be moved again.
#include "engine/input/drag_behaviour.h"

class Match_Mode_Script;

class Drag : public lq::DragBehaviour {
  public:
    Drag() : lq::DragBehaviour(RecordPos::before_down_notice) {}

  protected:
    void picked_up(const lq::PointerEvent& event) override;
    void moved(const lq::PointerEvent& event, lq::Vec3 moved_to) override;
    void dropped(const lq::PointerEvent& event) override;

  private:
    Match_Mode_Script* script();
    bool right_sticker();
    void show_guide(bool on);
    void place_on_guide(Match_Mode_Script& script);
};
