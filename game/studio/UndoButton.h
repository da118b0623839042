#pragma once
// "Undo_Button" of a nail's pages, faded and deaf while there is nothing
// to take back; a tap takes back one step with the button sound. Its
// object carries the Button and the collider; child 0 is its face.
//
// With a `history` (free mode's DesignHistory) it shows on every page of
// the open nail and takes back the nail's last change of any kind. Without
// one (match play) it shows on the polish page alone and takes back the
// last stroke: the open nail is the one whose painting controller is
// enabled, which the mode scripts do only on its polish page. Either way
// it hides while the screen is between pages.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class DesignHistory;
class RenderTexturePainter;

class UndoButton : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> hand;     // "Main_Hand": the five nails
    lq::Ref<lq::Object> history;  // the object with the DesignHistory, if any

    static constexpr float kFadedAlpha = 0.35f;

    void update() override;
    void undo();

  private:
    DesignHistory* design_history() const;
    RenderTexturePainter* open_nail();
    void show(bool shown, bool can_undo);
};
