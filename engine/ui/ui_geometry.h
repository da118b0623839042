#pragma once
// Where an interface element is: the rectangle a press lands in, for the
// event system and for the automation driver, which presses on its centre.
#include <optional>

#include "engine/core/math.h"

namespace lq {

class Object;

// In the object's local space: its image's rectangle, else a slider's
// track, else a text's box; nothing for an object with none of these.
std::optional<Rect> ui_local_rect(const Object& object);
// The same as axis-aligned world bounds.
std::optional<Rect> ui_world_rect(const Object& object);
// Exact test in local space, so a rotated element is hit only inside it.
bool ui_rect_contains(const Object& object, Rect local, Vec2 world);

}  // namespace lq
