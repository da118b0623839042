#pragma once
// Shows and hides one panel from buttons; the panel starts hidden.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class UIManager : public lq::Component {
  public:
    lq::Ref<lq::Object> panelMenu;

    void start() override;

    void ShowMenu();
    void HideMenu();

  private:
    void set_shown(bool shown);
};
