#pragma once
// Gathers what one frame draws: every active, enabled Drawable of the live
// scenes, asked in hierarchy order (which is what breaks ties of sorting
// layer and order), then sorted.
#include "engine/render/draw_list.h"

namespace lq {

class Engine;

void collect_frame(const Engine& engine, DrawList& list);

}  // namespace lq
