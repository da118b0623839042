/*
 * Registers HoldDetail, a marker component that collect_frame looks for on objects and their
 * ancestors.
 */
#include "engine/render/hold_detail.h"

#include "engine/scene/registry.h"

namespace lq {

LQ_REGISTER(HoldDetail) {}

}  // namespace lq
