#pragma once
// The floor of the running game: the clock, the random generator, the log,
// the loaded scene and the objects kept across loads, the services the
// platform plugs in, and the queue other threads hand work to. Everything
// in it stands on scene, time and core alone.
//
// A world is never made on its own: it is the base of the Engine
// (engine/runtime/), which adds the features it bundles (pointer, camera,
// tweens, store) and runs the frame. Code of the floor and of the features
// under the hub reaches the world (Component::world()); code above the hub
// reaches the engine (Component::engine()).
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/services.h"
#include "engine/time/clock.h"

namespace lq {

class Engine;

class World {
  public:
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World();

    Clock clock;
    Random random;
    Log log;
    SceneManager scenes;

    // The hub this world is the floor of.
    Engine& engine() const { return *engine_; }

    // Where other threads hand work to the frame; it runs at the start of
    // the next step(), before input. A thread that may outlive the engine
    // (a service's worker) keeps the shared handle, so a late post lands in
    // a queue nobody runs instead of in freed memory.
    MainThreadQueue& main_thread() { return *main_thread_; }
    std::shared_ptr<MainThreadQueue> main_thread_handle() const { return main_thread_; }

    // Services the platform plugs in (audio, assets, ...), by their type.
    template <class S>
    void provide(S* service) {
        services_.provide<S>(service);
    }
    template <class S>
    S* service() const {
        return services_.get<S>();
    }

    Scene* scene() const { return scene_.get(); }
    Scene& persistent() { return *persistent_; }
    // Makes scene the running one at once (tests, and the loader's result).
    void open_scene(std::unique_ptr<Scene> scene);
    // Carries out a pending load now, unless its scene file is still on
    // its way (it stays pending); false when the index has no scene or its
    // file cannot be built, after opening the build table's fallback
    // screen where there is one (scene_manager.h), the first screen of a
    // run included.
    bool apply_pending_load();

    // By exact name in the loaded scene, then in the objects kept across
    // loads; inactive ones included.
    Object* find(std::string_view name) const;
    std::vector<Object*> find_all(std::string_view name) const;
    void for_each_live_object(const std::function<void(Object&)>& fn) const;

    // The one component of type T in the loaded scene and the objects kept
    // across loads (inactive ones included): what a script that needs "the"
    // palette or "the" mode script asks for. None or several is a fault of
    // the scene: one log line names the type, what was found and the asker
    // ("Pattern_Scaler_Script"), and the answer is null.
    template <class T>
    T* find_only(std::string_view asker) {
        Component* hit = find_only_component(
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, typeid(T),
            asker);
        return hit ? dynamic_cast<T*>(hit) : nullptr;
    }

    // A copy of a template (or any object) under parent, or as a root of the
    // running scene when parent is null. Its components wake at once.
    Object* instantiate(const Object& original, Object* parent);
    void destroy(Object& object);
    void keep_across_loads(Object& object);

  protected:
    explicit World(Engine& engine);

    // The frame's update: start, update and resumed sequences of every live
    // component, in scene order.
    void update_components();
    // Frees what was destroyed during the frame.
    void purge_destroyed();
    // Destroys every object, the running scene's and those kept across
    // loads. The engine does it first thing when it goes, while the features
    // that on_destroy hooks may touch are still there.
    void destroy_all();

  private:
    Component* find_only_component(const std::function<bool(const Component&)>& is,
                                   const std::type_info& type, std::string_view asker);
    void close_scene();
    // The scene of a build index, or null with a log line saying why.
    std::unique_ptr<Scene> build_scene(int index);

    Engine* engine_;
    std::shared_ptr<MainThreadQueue> main_thread_ = std::make_shared<MainThreadQueue>();
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    Services services_;
};

}  // namespace lq
