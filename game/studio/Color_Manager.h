#pragma once
// The game's colour palette, one per design screen: polish button j and
// pattern-colour button j both offer nail_color[j], and level generation
// draws a target's polish and pattern colours from it.
//
// A target design is any object whose children 1 to 5 are the nails, each
// with the polish colour image at child 0 and the pattern image at child 1
// (a level tile, the rig's nails). The images may be interface images or
// sprites; whatever carries a colour is what gets coloured.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Color_Manager : public lq::Behaviour {
  public:
    // Scene content. Every channel is a whole number of 255ths, so the
    // three-decimal colour text of each entry is distinct and reads back
    // to the same entry.
    std::vector<lq::Color> nail_color;

    // A palette colour drawn at random for each nail's polish image; two
    // nails may get the same colour.
    void color_setter(lq::Object& target);
    // A palette colour drawn at random for each nail's pattern image, never
    // equal by value to the same nail's polish colour. A collision starts a
    // complete nested run over all five nails before the interrupted run
    // goes on with the next nail.
    void color_checker(lq::Object& target);

    // The one palette of the running scene; null, with a log line naming
    // `script`, when there is none or more than one.
    static Color_Manager* find(lq::Engine& engine, std::string_view script);

    static constexpr int kFirstNail = 1;
    static constexpr int kLastNail = 5;

  private:
    void check_from(lq::Object& target, int& nested_runs);
    lq::Color draw();
};
