#pragma once
// The match hint's colour names, while the "Colour names" setting is on:
// every hint nail, in the whole-hand view and the single-nail view, shows
// the symbol of its polish colour (on its upper part) and, smaller below
// it, that of its pattern colour; and while the hint is enlarged, a text
// under the single nail names both colours. The symbols follow whatever
// colours the hint shows, so they are right however and whenever the hint
// is dressed; judging still compares the colours themselves.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class HintColourNames : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> hint;   // the two views (see MatchHint.h)
    lq::Ref<lq::Object> names;  // a Text, shown while the hint is enlarged

    void start() override;
    void update() override;

    static constexpr const char* kPolishSymbol = "Colour_Symbol_Polish";
    static constexpr const char* kPatternSymbol = "Colour_Symbol_Pattern";

  private:
    void show_symbols(lq::Object* nail, float boost);
    void show_names();
    bool on_ = false;
};
