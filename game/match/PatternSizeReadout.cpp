/*
 * Keeps one line of text in step with a slider, choosing among three wordings and two outline
 * colours on each update. The slider and the size check are looked up afresh every time, so either
 * may be absent and the line simply goes dark.
 */
#include "game/match/PatternSizeReadout.h"

#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/studio/Pattern_Scaler_Script.h"

namespace {
constexpr lq::Wording kSmaller{"match.size.smaller", "Smaller than the hint"};
constexpr lq::Wording kRight{"match.size.right", "Just like the hint!"};
constexpr lq::Wording kBigger{"match.size.bigger", "Bigger than the hint"};
}  // namespace

void PatternSizeReadout::update() {
    auto* text = object().get<lq::Text>();
    if (!text) return;
    const lq::Slider* s = slider.get() ? slider->get<lq::Slider>() : nullptr;
    const auto* check = sizing.get() ? sizing->get<Pattern_Scaler_Script>() : nullptr;
    // Only the Text is switched off, not its object, so this update keeps running and can switch
    // it on again.
    text->set_enabled(s && check && check->enabled());
    if (!text->enabled()) return;
    const bool right = Pattern_Scaler_Script::right_size(s->value);
    // right_size is asked first; a value it rejects counts as bigger unless it lies below
    // kRightLow.
    const lq::Wording& wording = right                                         ? kRight
                                 : s->value < Pattern_Scaler_Script::kRightLow ? kSmaller
                                                                               : kBigger;
    // Said again only when the wording changes, not on every frame.
    if (text->key != wording.key) text->say(wording);
    text->outline_color = right ? outline_right : outline_off;
}

LQ_REGISTER(PatternSizeReadout) {
    r.field("slider", &PatternSizeReadout::slider)
        .field("sizing", &PatternSizeReadout::sizing)
        .field("outline_right", &PatternSizeReadout::outline_right)
        .field("outline_off", &PatternSizeReadout::outline_off);
}
