/*
 * Looks up registered component types by name or C++ type, and checks the JSON arguments of an
 * operation before they are decoded.
 */
#include "engine/scene/registry.h"

#include "engine/scene/field_value.h"

namespace lq {

bool decode_arguments(
    const FieldValue& args, std::size_t arity, std::string& error,
    const std::function<bool(std::size_t i, const FieldValue& arg, std::string& error)>& decode) {
    const nlohmann::json& list = args.json();
    // An operation without arguments still needs an empty list; null is refused. Equal lengths
    // keep list[i] in range below.
    if (!list.is_array() || list.size() != arity) {
        error = "takes " + std::to_string(arity) + " argument(s)";
        return false;
    }
    for (std::size_t i = 0; i < arity; ++i)
        if (!decode(i, FieldValue(list[i]), error)) return false;
    return true;
}

Registry& Registry::global() {
    // Built on the first call, so registrations that run during static initialisation can already
    // use it.
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const TypeInfo* Registry::find(const Component& component) const {
    // typeid gives the object's own class, so an unregistered subclass is not found through its
    // base.
    return find(typeid(component));
}

const TypeInfo* Registry::find(const std::type_info& type) const {
    auto it = by_type_.find(std::type_index(type));
    return it == by_type_.end() ? nullptr : it->second;
}

std::string_view Registry::name_of(const Component& component) const {
    const TypeInfo* info = find(component);
    return info ? std::string_view(info->name) : std::string_view("an unregistered component");
}

}  // namespace lq
