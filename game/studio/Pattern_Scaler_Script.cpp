#include "game/studio/Pattern_Scaler_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/ActiveRig.h"
#include "game/studio/NailRig.h"

void Pattern_Scaler_Script::update() {
    lq::Object* bar = bar_scale.get();
    auto* slider = bar ? bar->get<lq::Slider>() : nullptr;
    if (!slider) return;
    if (!looked_up_) {
        rig_ = active_rig(*this);
        looked_up_ = true;
    }
    auto* rig = static_cast<NailRig*>(rig_.get());
    if (!rig) return;
    const float v = slider->value;
    if (engine().pointer.released()) rig->pattern_size_judged(right_size(v));
    if (lq::Object* pattern = rig->layer(rig->child_no2, rig::kPattern))
        pattern->transform().set_local_scale({v, v, pattern->transform().local_scale().z});
}

LQ_REGISTER(Pattern_Scaler_Script) {
    r.field("bar_scale", &Pattern_Scaler_Script::bar_scale);
}
