#pragma once
// The running game's world: the clock, the random generator, the log, the
// pointer, the tweens, the loaded scene and the objects kept across loads,
// plus the services the platform plugs in (store, audio, renderer, ...).
//
// One frame: step() (work posted from other threads, input, update,
// sequences, tweens), then the platform
// draws, then end_frame() (destroyed objects freed, store committed, a
// requested scene load carried out).
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/input/camera.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_runner.h"

namespace lq {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock clock;
    Random random;
    Log log;
    Pointer pointer;
    Camera camera;
    PointerRouter router;
    TweenRunner tweens;
    SceneManager scenes;

    // Where other threads hand work to the frame; it runs at the start of
    // the next step(), before input. A thread that may outlive the engine
    // (a service's worker) keeps the shared handle, so a late post lands in
    // a queue nobody runs instead of in freed memory.
    MainThreadQueue& main_thread() { return *main_thread_; }
    std::shared_ptr<MainThreadQueue> main_thread_handle() const { return main_thread_; }

    Store& store() { return *store_; }
    void set_store(std::unique_ptr<Store> store) { store_ = std::move(store); }

    // Services the engine does not know the type of (audio, assets, ...).
    template <class S>
    void provide(S* service) {
        services_[std::type_index(typeid(S))] = service;
    }
    template <class S>
    S* service() const {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second);
    }

    Scene* scene() const { return scene_.get(); }
    Scene& persistent() { return *persistent_; }
    // Makes scene the running one at once (tests, and the loader's result).
    void open_scene(std::unique_ptr<Scene> scene);
    // Carries out a pending load now; false when the index has no scene.
    bool apply_pending_load();

    // By exact name in the loaded scene, then in the objects kept across
    // loads; inactive ones included.
    Object* find(std::string_view name) const;
    std::vector<Object*> find_all(std::string_view name) const;
    void for_each_live_object(const std::function<void(Object&)>& fn) const;

    // A copy of a template (or any object) under parent, or as a root of the
    // running scene when parent is null. Its components wake at once.
    Object* instantiate(const Object& original, Object* parent);
    void destroy(Object& object);
    void keep_across_loads(Object& object);

    void step(double dt);
    void end_frame();

  private:
    void update_components();
    void close_scene();

    std::shared_ptr<MainThreadQueue> main_thread_ = std::make_shared<MainThreadQueue>();
    std::unique_ptr<Store> store_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::unordered_map<std::type_index, void*> services_;
};

}  // namespace lq
