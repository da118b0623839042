/*
 * Keeps the object tree consistent while it is edited: ownership moves between the child lists and
 * the scene's root list, and the parent and scene pointers follow. Changes that can affect
 * activity compare active_in_hierarchy() before and after, and only a real difference in a live
 * object reaches Lifecycle. Components are woken when attached to a live object and destroyed
 * through Lifecycle when removed.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace lq {

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::set_active(bool active) {
    if (active == active_) return;
    bool was = active_in_hierarchy();
    active_ = active;
    if (live()) propagate_activation(was);
}

// Takes the state from before the change. Setting the flag of a child under an inactive parent
// gives false before and after, so no hook runs.
void Object::propagate_activation(bool was_active) {
    bool now = active_in_hierarchy();
    if (now == was_active) return;
    Lifecycle::activation_changed(*this, now);
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::find_child(std::string_view name) const {
    for (auto& c : children_)
        if (!c->destroyed_ && c->name_ == name) return c.get();
    return nullptr;
}

int Object::sibling_index() const {
    // Roots are ordered by the scene's list. With neither parent nor scene, the search goes
    // through the object's own children, finds no match and gives 0.
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots() : children_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::set_sibling_index(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = sibling_index();
    // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D
    // leaves B, C, D, then gives B, C, A, D. Values out of range go to the nearest end.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

// The caller receives the only ownership, so dropping the result deletes the subtree. scene_ is
// left as it was.
std::unique_ptr<Object> Object::detach_from_parent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    assert(it != list.end());
    auto owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
}

void Object::set_parent(Object* new_parent, bool keep_world) {
    if (new_parent == parent_) return;
    for (Object* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // a cycle would detach the subtree from every scene
    // The world pose and activity depend on the old parent, so they must be read before detaching.
    Vec3 world_pos = transform_.position();
    Vec3 world_rot = transform_.rotation();
    Vec3 world_scale = transform_.lossy_scale();
    bool was = active_in_hierarchy();
    Scene* scene = scene_;
    auto owned = detach_from_parent();
    if (new_parent) {
        new_parent->add_child(std::move(owned));
    } else {
        scene->add_root(std::move(owned));
    }
    if (keep_world) {
        transform_.set_position(world_pos);
        transform_.set_rotation(world_rot);
        Vec3 ps = parent_ ? parent_->transform_.lossy_scale() : Vec3{1, 1, 1};
        // Local scale is world scale over the parent's: 6 under a parent of 2 becomes 3. On an
        // axis where the parent's scale is 0 the world value is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.set_local_scale(
            {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)});
    }
    if (live()) propagate_activation(was);
}

Object& Object::add_child(std::unique_ptr<Object> child) {
    Object& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    // Passes the scene down to the whole subtree. No hook runs here; set_parent compares activity
    // afterwards.
    ref.set_scene(scene_);
    return ref;
}

void Object::set_scene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->set_scene(scene);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object_ = this;
    components_.push_back(std::move(component));
    if (live()) Lifecycle::wake(ref);
    return ref;
}

void Object::remove(Component& component) {
    // A component of another object, or one already destroyed, is ignored, so removing twice is
    // harmless.
    if (component.object_ != this || component.destroyed_) return;
    Lifecycle::destroy(component);
}

World* Object::world() const {
    return scene_ ? scene_->world() : nullptr;
}

Engine* Object::engine() const {
    World* w = world();
    return w ? &w->engine() : nullptr;
}
bool Object::live() const {
    if (!scene_ || !scene_->live() || destroyed_) return false;
    const Object* root = this;
    while (root->parent_) root = root->parent_;
    // Only the topmost object's flag is read, so everything below a template root is not live
    // either.
    return !root->template_;
}

}  // namespace lq
