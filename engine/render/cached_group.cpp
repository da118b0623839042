/*
 * Registers CachedGroup with an empty body, as the class adds nothing itself.
 */
#include "engine/render/cached_group.h"

#include "engine/scene/registry.h"

namespace lq {

LQ_REGISTER(CachedGroup) {}

}  // namespace lq
