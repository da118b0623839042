/*
 * Records the pressed object's name in one shared string and logs it with a trailing dash.
 */
#include "game/shell/GetName.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"

std::string GetName::clickedCardName;

void GetName::on_pointer_down(const lq::PointerEvent&) {
    clickedCardName = object().name();
    engine().log.line(clickedCardName + "-");
}

LQ_REGISTER(GetName) {}
