#pragma once
// Marks a subtree on its way out of sight (the nails beside the one the
// studio zooms onto, hidden once the zoom is under way): the renderer draws
// its pictures and masks from the copies it holds, however much larger the
// subtree is drawn for those few frames, instead of reading them again
// whole. A picture that has no copy yet, or that something unmarked draws
// too, is read at the detail it is drawn at, as ever.
#include "engine/scene/component.h"

namespace lq {

class HoldDetail : public Component {};

}  // namespace lq
