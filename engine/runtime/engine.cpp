#include "engine/runtime/engine.h"

namespace lq {

Engine::Engine() : World(*this), tweens(clock), store_(std::make_unique<MemoryStore>()) {
    // For the components under the hub that show the system cursor.
    provide<Pointer>(&pointer);
}

Engine::~Engine() {
    destroy_all();
    if (store_) store_->commit();
}

void Engine::step(double dt) {
    clock.advance(dt);
    main_thread().run_pending();
    router.dispatch(*this, pointer, camera);
    update_components();
    tweens.step(dt);
}

void Engine::end_frame() {
    purge_destroyed();
    store_->commit();
    apply_pending_load();
}

}  // namespace lq
