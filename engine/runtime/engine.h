#pragma once
// The running game: the world of scenes on the floor (engine/scene/world.h)
// and the features it bundles on top of it: the pointer and the camera, the
// router that sends presses to objects, the tweens and the persistent store.
// It sits above them all, so none of them includes it; the components,
// backends and the platform above it reach it through Component::engine().
//
// One frame: step() (work posted from other threads, input, update,
// sequences, tweens), then the platform draws, then end_frame() (destroyed
// objects freed, store committed, a requested scene load carried out).
#include <memory>

#include "engine/input/camera.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/tween/tween_runner.h"

namespace lq {

class Engine : public World {
  public:
    Engine();
    ~Engine() override;

    Pointer pointer;
    Camera camera;
    PointerRouter router;
    TweenRunner tweens;

    Store& store() { return *store_; }
    void set_store(std::unique_ptr<Store> store) { store_ = std::move(store); }

    void step(double dt);
    void end_frame();

  private:
    std::unique_ptr<Store> store_;
};

}  // namespace lq
