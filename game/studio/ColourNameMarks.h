#pragma once
// While the "Colour names" setting is on, every polish button and every
// pattern-colour button of the design screen shows the symbol of the
// palette colour it offers (polish button j and pattern-colour button j
// offer the palette's colour j). The symbol is the button's last child,
// "Colour_Symbol", so the child order the studio reaches its parts by is
// kept; it takes no taps. With the setting off the buttons are as drawn.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class ColourNameMarks : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> polish_panel;         // one button per colour, child 1 the bottle
    lq::Ref<lq::Object> pattern_color_panel;  // child 0 holds one swatch button per colour

    void start() override;

    static constexpr const char* kSymbol = "Colour_Symbol";
    // Canvas units: on the bottle's body of an 84-unit polish button, and in
    // the middle of a 54-unit swatch.
    static constexpr float kPolishSize = 34, kPolishDrop = 16;
    static constexpr float kSwatchSize = 24;
};
