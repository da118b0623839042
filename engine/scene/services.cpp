/*
 * Hands out increasing slot numbers from one process-wide atomic counter, starting at 0.
 */
#include "engine/scene/services.h"

#include <atomic>

namespace lq {

std::size_t Services::next_id() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace lq
