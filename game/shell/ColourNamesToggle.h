#pragma once
// The main menu's colour-names switch, beside the sound button: palette dots
// with their symbols while the setting is on, crossed out while it is off,
// and its label below saying which. A press switches it and remembers it.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/ui/string_table.h"

class ColourNamesToggle : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> label;  // a Text

    void start() override;

    void toggle();

    static constexpr const char* kOnSprite = "Button_Colour_Names_On";
    static constexpr const char* kOffSprite = "Button_Colour_Names_Off";
    static constexpr lq::Wording kOnLabel{"menu.colour_names_on", "Colour names: on"};
    static constexpr lq::Wording kOffLabel{"menu.colour_names_off", "Colour names: off"};

  private:
    void show_state();
};
