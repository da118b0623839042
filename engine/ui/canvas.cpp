/*
 * Scales a canvas object so that its subtree can be laid out in canvas units, and tells by walking
 * up the parents whether an object belongs to one.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace lq {

void Canvas::awake() {
    object().transform().set_local_scale({Camera::kCanvasUnit, Camera::kCanvasUnit, 1});
}

bool under_canvas(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (o->get<Canvas>()) return true;
    return false;
}

LQ_REGISTER(Canvas) {}

}  // namespace lq
