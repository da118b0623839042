#include "engine/scene/ref.h"

#include <cassert>
#include <unordered_set>

#include "engine/core/main_thread_queue.h"

namespace lq {
namespace {
// Process-wide because ids must stay unique across scenes, engines and
// tests alike. Main thread only, like the objects it tracks: a lock here
// would tax every Ref on every frame to guard objects that are themselves
// unguarded. Work from other threads reaches objects through the
// MainThreadQueue; debug builds catch a thread that forgot.
std::unordered_set<std::uint64_t>& live_ids() {
    assert(on_main_thread() && "scene objects and Refs belong to the main thread");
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
void Trackable::renew() {
    live_ids().erase(live_id_);
    live_id_ = next_id++;
    live_ids().insert(live_id_);
}
bool Trackable::alive(std::uint64_t id) {
    return live_ids().count(id) != 0;
}

}  // namespace lq
