/*
 * Keeps objects in two scenes, a running one that each load replaces and a persistent one made
 * with the world. A pending load passes from build_scene, which asks the scene loader, to
 * open_scene, which closes the old scene, links the new one to this world and wakes its roots.
 * Lookups and the frame's update cover both scenes. Destroyed objects wait for purge_destroyed,
 * but closing a scene frees it at once, so no load may be applied while update_components holds
 * its raw pointers.
 */
#include "engine/scene/world.h"

#include <filesystem>

#include "engine/scene/behaviour.h"
#include "engine/scene/clone.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/lifecycle.h"

namespace lq {

World::World(Engine& engine)
    : engine_(&engine), persistent_(std::make_unique<Scene>("persistent", -1)) {
    persistent_->world_ = this;
    persistent_->live_ = true;
}

World::~World() = default;

void World::destroy_all() {
    // The persistent Scene itself stays and only its objects go, so persistent_ can still be
    // dereferenced afterwards.
    close_scene();
    for (auto& root : persistent_->roots_) Lifecycle::destroy(*root);
    persistent_->purge_destroyed();
}

void World::close_scene() {
    if (!scene_) return;
    for (auto& root : scene_->roots_) Lifecycle::destroy(*root);
    scene_.reset();
}

// The scene must not be null: it is dereferenced after the old one has gone.
void World::open_scene(std::unique_ptr<Scene> scene) {
    close_scene();
    scene_ = std::move(scene);
    scene_->world_ = this;
    for (auto& t : scene_->templates_) t->set_scene(scene_.get());
    scenes.set_current(scene_->build_index());
    scene_->live_ = true;
    // Waking can run code that adds roots, so the loop indexes and reads size() afresh each turn
    // instead of holding iterators.
    for (std::size_t i = 0; i < scene_->roots_.size(); ++i)
        Lifecycle::wake_subtree(*scene_->roots_[i]);
}
bool World::apply_pending_load() {
    auto index = scenes.pending();
    // True here also covers a file still on its way; the request is not taken, so a later call
    // tries again.
    if (!index || !scenes.arrived(*index)) return true;
    scenes.take_pending();
    // Building comes before open_scene closes anything, so a failed build leaves the running scene
    // as it was.
    if (auto next = build_scene(*index)) {
        open_scene(std::move(next));
        return true;
    }
    scenes.note_failure(
        {*index, std::filesystem::path(scenes.path_of(*index)).filename().string()});
    const auto fallback = scenes.fallback();
    // If index 4 fails and the fallback is 0, scene 0 opens and the answer is still false; a
    // fallback of 4 is skipped, having just failed.
    if (fallback && *fallback != *index) {
        log.line("scenes: opening build index " + std::to_string(*fallback) + " instead");
        if (auto instead = build_scene(*fallback)) {
            open_scene(std::move(instead));
            return false;
        }
    }
    if (scene_) log.line("scenes: staying on " + std::to_string(scenes.current_index()));
    return false;
}

std::unique_ptr<Scene> World::build_scene(int index) {
    std::string path = scenes.path_of(index);
    if (path.empty()) {
        log.line("scenes: build index " + std::to_string(index) + " has no scene");
        return nullptr;
    }
    if (!scenes.loader()) {
        log.line("scenes: no scene loader; cannot open " + path);
        return nullptr;
    }
    auto next = scenes.loader()(index, path);
    if (!next) log.line("scenes: could not load " + path);
    return next;
}

Object* World::find(std::string_view name) const {
    if (scene_)
        if (Object* o = scene_->find(name)) return o;
    return persistent_->find(name);
}

std::vector<Object*> World::find_all(std::string_view name) const {
    std::vector<Object*> hits = scene_ ? scene_->find_all(name) : std::vector<Object*>{};
    for (Object* o : persistent_->find_all(name)) hits.push_back(o);
    return hits;
}

void World::for_each_live_object(const std::function<void(Object&)>& fn) const {
    // Persistent objects come first, so they also start and update before the running scene's;
    // find looks in the opposite order.
    persistent_->for_each(fn);
    if (scene_) scene_->for_each(fn);
}

Component* World::find_only_component(const std::function<bool(const Component&)>& is,
                                      const std::type_info& type, std::string_view asker) {
    std::vector<Component*> hits;
    for_each_live_object([&](Object& o) {
        for (auto& c : o.components())
            if (!c->destroyed() && is(*c)) hits.push_back(c.get());
    });
    if (hits.size() == 1) return hits.front();
    std::string line = "find_only: " + std::string(asker) + " needs one " +
                       component_type_name(type) + " in the scene and ";
    if (hits.empty()) {
        line += "there is none";
    } else {
        line += "there are " + std::to_string(hits.size()) + ":";
        for (std::size_t i = 0; i < hits.size(); ++i)
            line += (i ? ", " : " ") + hits[i]->object().path();
    }
    log.line(line);
    return nullptr;
}

Object* World::instantiate(const Object& original, Object* parent) {
    if (!scene_ && !parent) return nullptr;
    auto copy = clone_object(original, log);
    if (!copy) return nullptr;
    // The copy is attached before it wakes, so its hooks already see their parent and scene.
    Object* made =
        parent ? &parent->add_child(std::move(copy)) : &scene_->add_root(std::move(copy));
    if (made->live()) Lifecycle::wake_subtree(*made);
    return made;
}

void World::destroy(Object& object) {
    Lifecycle::destroy(object);
}

void World::keep_across_loads(Object& object) {
    // Only a persistent root is left alone; a child within the persistent scene is still lifted
    // out to become a root.
    if (object.scene() == persistent_.get() && !object.parent()) return;
    auto owned = object.detach_from_parent();
    persistent_->add_root(std::move(owned));
}

void World::update_components() {
    // Hooks may add or move objects, so the components are gathered first; one added during this
    // pass waits for the next.
    std::vector<Component*> live;
    for_each_live_object([&](Object& o) {
        if (!o.active_in_hierarchy()) return;
        for (auto& c : o.components())
            if (c->active_and_enabled()) live.push_back(c.get());
    });
    // Memory is only freed at the end of the frame, so the raw pointers stay
    // valid even when a hook destroys something; destroyed ones are skipped.
    for (Component* c : live) Lifecycle::start_if_needed(*c);
    // Every start comes before the first update, and the state is checked again because an earlier
    // hook may have disabled or destroyed the component.
    for (Component* c : live)
        if (c->active_and_enabled()) c->update();
    // Only destruction stops sequences here: a component disabled during this pass still resumes,
    // while one inactive at the gathering does not.
    for (Component* c : live)
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->destroyed() && b->has_sequences())
            b->resume_sequences(clock.time());
}

void World::purge_destroyed() {
    persistent_->purge_destroyed();
    if (scene_) scene_->purge_destroyed();
}

}  // namespace lq
