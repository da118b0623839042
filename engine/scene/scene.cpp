/*
 * Keeps a scene's object tree: adds roots, walks them depth-first and frees the destroyed ones.
 * find and find_all both run through for_each, so they see the same objects in the same order.
 * Templates sit in a separate list that neither the walk nor the purge touches.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace lq {
namespace {
// A destroyed object hides its whole subtree. The size is read anew each pass, so fn may append
// children.
void walk(Object& o, const std::function<void(Object&)>& fn) {
    if (o.destroyed()) return;
    fn(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], fn);
}

}  // namespace

Scene::~Scene() = default;

Object& Scene::create(std::string name) {
    return add_root(std::make_unique<Object>(std::move(name)));
}

Object& Scene::add_root(std::unique_ptr<Object> object) {
    Object& ref = *object;
    ref.parent_ = nullptr;
    roots_.push_back(std::move(object));
    ref.set_scene(this);
    return ref;
}

Object* Scene::find(std::string_view name) const {
    Object* hit = nullptr;
    for_each([&](Object& o) {
        // The walk can't stop early; the first match is kept and later ones are passed over.
        if (!hit && o.name() == name) hit = &o;
    });
    return hit;
}

std::vector<Object*> Scene::find_all(std::string_view name) const {
    std::vector<Object*> hits;
    for_each([&](Object& o) {
        if (o.name() == name) hits.push_back(&o);
    });
    return hits;
}

void Scene::for_each(const std::function<void(Object&)>& fn) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i], fn);
}

void Scene::add_template(std::unique_ptr<Object> object) {
    object->template_ = true;
    object->set_scene(this);
    templates_.push_back(std::move(object));
}

Object* Scene::find_template(std::string_view name) const {
    for (auto& t : templates_)
        if (t->name() == name) return t.get();
    return nullptr;
}

void Scene::purge_destroyed() {
    purge(roots_);
}

void Scene::purge(std::vector<std::unique_ptr<Object>>& list) {
    // Dropping an object frees its descendants too, so only survivors are descended into.
    std::erase_if(list, [](auto& o) { return o->destroyed(); });
    for (auto& o : list) {
        std::erase_if(o->components_, [](auto& c) { return c->destroyed(); });
        purge(o->children_);
    }
}

}  // namespace lq
