/*
 * Copies an image's sprite and rectangle into its mask, and finds the mask that applies to an
 * object.
 */
#include "engine/ui/ui_mask.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_image.h"

namespace lq {

void UiMask::follow(const UiImage& image) {
    sprite = image.sprite;
    outline = image.local_rect();
}

const UiMask* clipping_mask(const Object& object) {
    // Starting at the parent keeps a mask from cutting its own image; disabled masks are passed
    // over.
    for (const Object* o = object.parent(); o; o = o->parent())
        if (const UiMask* mask = o->get<UiMask>(); mask && mask->enabled()) return mask;
    return nullptr;
}

LQ_REGISTER(UiMask) {
    r.field("alpha_cutoff", &UiMask::alpha_cutoff);
}

}  // namespace lq
