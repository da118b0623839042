/*
 * Finds an element's rectangle from the first matching component on its object, and tests world
 * points by taking them back into local space.
 */
#include "engine/ui/ui_geometry.h"

#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace lq {

std::optional<Rect> ui_local_rect(const Object& object) {
    if (auto* image = object.get<UiImage>()) return image->local_rect();
    if (auto* slider = object.get<Slider>()) return slider->local_track_rect();
    // A box of 400 by 100 spans -200,-50 to 200,50.
    if (auto* text = object.get<Text>()) return Rect{text->box * -0.5f, text->box * 0.5f};
    return std::nullopt;
}

std::optional<Rect> ui_world_rect(const Object& object) {
    auto local = ui_local_rect(object);
    if (!local) return std::nullopt;
    return transformed_bounds(object.transform().world_matrix(), *local);
}

bool ui_rect_contains(const Object& object, Rect local, Vec2 world) {
    Affine2 m = object.transform().world_matrix();
    // A matrix that flattens the element, such as a zero scale, has no inverse, so nothing hits
    // it.
    if (m.determinant() == 0) return false;
    return local.contains(m.inverse().apply(world));
}

}  // namespace lq
