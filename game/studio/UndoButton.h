#pragma once
// "Undo_Button" of a polish page: it shows while a nail's polish page is
// open and the screen is not between pages, faded and deaf while that
// nail has no stroke to take back; a tap takes back the nail's last stroke
// with the button sound. Its object carries the Button and the collider;
// child 0 is its face. The open nail is the one whose painting controller
// is enabled (the mode scripts enable it only on its polish page).
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class RenderTexturePainter;

class UndoButton : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> hand;  // "Main_Hand": the five nails

    static constexpr float kFadedAlpha = 0.35f;

    void update() override;
    void undo();

  private:
    RenderTexturePainter* open_nail();
    void show(bool shown, bool can_undo);
};
