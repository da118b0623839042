#pragma once
// A loaded screen: its root objects and the templates its scripts clone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace lq {

class World;

class Scene {
  public:
    Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int build_index() const { return build_index_; }

    Object& create(std::string name);
    Object& add_root(std::unique_ptr<Object> object);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // Depth-first in hierarchy order, inactive objects included.
    Object* find(std::string_view name) const;
    std::vector<Object*> find_all(std::string_view name) const;
    void for_each(const std::function<void(Object&)>& fn) const;

    // Templates are kept out of the running tree and only cloned.
    void add_template(std::unique_ptr<Object> object);
    Object* find_template(std::string_view name) const;

    World* world() const { return world_; }
    bool live() const { return live_; }

  private:
    friend class World;
    friend class Object;
    void purge_destroyed();
    static void purge(std::vector<std::unique_ptr<Object>>& list);

    std::string name_;
    int build_index_;
    World* world_ = nullptr;
    bool live_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::unique_ptr<Object>> templates_;
};

}  // namespace lq
