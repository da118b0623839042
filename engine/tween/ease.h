#pragma once
// Easing curves as pure functions of progress t in [0, 1]; every curve maps
// 0 to 0 and 1 to 1 exactly, so tweens end on their target.
#include <optional>
#include <string_view>

namespace lq {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

float ease(Ease curve, float t);
// "linear", "out-quad", "easeOutBack"…: the names scene files and scripts use.
std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace lq
