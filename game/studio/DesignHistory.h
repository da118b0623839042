#pragma once
// Free mode's undo: one history per nail of every change the player made
// on it, newest last, interleaved as they were made: a polish stroke (press
// to release), a polish colour, a pattern, its colour, its size, a sticker
// chosen or dragged, and a change of the nail shape. Undo takes back the
// open nail's last step.
//
// The changes on a nail's pages are seen, not announced: whenever the
// finger is up and the screen is not between pages, what the open nail
// shows (its NailLook) is compared with what it showed when last settled,
// and a difference becomes one step. So a slider drag or a sticker drag is
// one step however long the finger moves, and what the screen does by
// itself while pages move (the size slider taking over a newly opened
// nail) is no step. Strokes are the polish surface's own steps (tiles it
// keeps); this history only keeps their order. A shape change is made on
// the whole hand, for all five nails: it is a step in every nail's
// history, and taking it back on one nail takes the hand back to the
// shape before and leaves every history.
//
// Memory: a nail keeps kSteps steps; a look step is two small records, a
// stroke step the tiles its surface keeps, and a surface is told to let go
// of strokes its history can no longer reach.
#include <array>
#include <cstddef>
#include <deque>

#include "engine/scene/behaviour.h"
#include "game/studio/CanvasUndo.h"
#include "game/studio/NailLook.h"
#include "game/studio/NailRig.h"

class RenderTexturePainter;

class DesignHistory : public lq::Behaviour {
  public:
    static constexpr std::size_t kSteps = CanvasUndo::kSteps;  // a nail, the oldest going first

    void update() override;

    // The nail whose pages are open while the screen is not between pages;
    // -1 on the whole hand, on the final screen and while pages move.
    int open_nail();
    bool can_undo();
    // Takes back the open nail's last change; a stroke in progress is ended
    // first and is that change.
    void undo();
    // A stroke on `surface` became one of its steps.
    void stroke_kept(RenderTexturePainter& surface);

    std::size_t steps(int nail) const;
    // What the kept steps hold, their surfaces' tiles included, in bytes.
    std::size_t bytes();

  private:
    enum class Kind { Stroke, Look, Shape };
    struct Step {
        Kind kind = Kind::Look;
        NailLook before, after;  // a look step
        int shape = -1;          // a shape step: the shape shown before
        int next_shape = 0;      // and the rig's `nail` then
        long id = 0;             // the same shape step in every history
    };

    NailRig* rig();
    int shown_nail(NailRig& rig) const;
    void watch_shape(NailRig& rig);
    // The open nail's look, if it changed since it settled, becomes a step.
    void commit(NailRig& rig);
    void push(NailRig& rig, int nail, const Step& step);
    // False when the step had nothing left to take back.
    bool take_back_step(NailRig& rig, int nail, const Step& step);
    void forget_shape_step(long id);

    std::array<std::deque<Step>, rig::kNails> nails_;
    int watched_ = -1;  // the nail whose look `settled_` is
    NailLook settled_;
    bool shape_seen_ = false;
    int shape_ = -1, next_shape_ = 0;
    long next_id_ = 1;
};
