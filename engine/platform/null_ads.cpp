/*
 * Hands out the engine's ad service, or one shared NullAdService when none is provided.
 */
#include "engine/platform/null_ads.h"

#include "engine/runtime/engine.h"

namespace lq {

AdService& ad_service(Engine& engine) {
    static NullAdService none;
    AdService* provided = engine.service<AdService>();
    return provided ? *provided : none;
}

}  // namespace lq
