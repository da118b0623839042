#include "engine/scene/ref.h"

#include <unordered_set>

namespace lq {
namespace {
// Process-wide because ids must stay unique across scenes, engines and
// tests alike; everything runs on the main thread.
std::unordered_set<std::uint64_t>& live_ids() {
    static std::unordered_set<std::uint64_t> ids;
    return ids;
}
std::uint64_t next_id = 1;
}  // namespace

Trackable::Trackable() : live_id_(next_id++) {
    live_ids().insert(live_id_);
}
Trackable::Trackable(const Trackable&) : Trackable() {}
Trackable::~Trackable() {
    live_ids().erase(live_id_);
}
bool Trackable::alive(std::uint64_t id) {
    return live_ids().count(id) != 0;
}

}  // namespace lq
