#pragma once
// A sticker stays on its nail: both sticker drags keep its local position
// inside the nail's box, checking bottom, top, right and left in that
// order, each check reading the position the previous one left. A position
// a check sets lies in the nail's plane (z 0).
#include "engine/core/math.h"

lq::Vec3 clamp_to_sticker_box(lq::Vec3 local, lq::Vec2 low, lq::Vec2 high);
