#include "engine/scene/registry.h"

namespace lq {

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const TypeInfo* Registry::find(const Component& component) const {
    return find(typeid(component));
}

const TypeInfo* Registry::find(const std::type_info& type) const {
    auto it = by_type_.find(std::type_index(type));
    return it == by_type_.end() ? nullptr : it->second;
}

}  // namespace lq
