/*
 * Carries the slider's value to the active rig in two ways: update writes it as the pattern
 * layer's x and y scale, and pointer_up sends the verdict on it. Both do nothing without a slider
 * or a rig.
 */
#include "game/studio/Pattern_Scaler_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/ActiveRig.h"
#include "game/studio/NailRig.h"

lq::Slider* Pattern_Scaler_Script::slider() const {
    lq::Object* bar = bar_scale.get();
    return bar ? bar->get<lq::Slider>() : nullptr;
}

NailRig* Pattern_Scaler_Script::rig() {
    // The flag is set even when active_rig finds nothing, so a failed lookup is not repeated and
    // this logic then stays idle.
    if (!looked_up_) {
        rig_ = active_rig(*this);
        looked_up_ = true;
    }
    return static_cast<NailRig*>(rig_.get());
}

void Pattern_Scaler_Script::on_enable() {
    engine().router.listen(this);
}

void Pattern_Scaler_Script::on_disable() {
    engine().router.stop_listening(this);
}

// Every release judges, on the slider or anywhere else in the view.
void Pattern_Scaler_Script::pointer_up(const lq::PointerEvent&) {
    lq::Slider* s = slider();
    NailRig* r = s ? rig() : nullptr;
    if (r) r->pattern_size_judged(right_size(s->value));
}

void Pattern_Scaler_Script::update() {
    lq::Slider* s = slider();
    NailRig* rig = s ? this->rig() : nullptr;
    if (!rig) return;
    const float v = s->value;
    // The layer can be missing; when it is there, its z scale is left as it was.
    if (lq::Object* pattern = rig->layer(rig->child_no2, rig::kPattern))
        pattern->transform().set_local_scale({v, v, pattern->transform().local_scale().z});
}

LQ_REGISTER(Pattern_Scaler_Script) {
    r.field("bar_scale", &Pattern_Scaler_Script::bar_scale);
}
