/*
 * Turns a placed copy of a prefab into plain object JSON. read() stores the descriptions as
 * written; expand() builds the prefab's tree through expand_tree(), which comes back to expand()
 * for a prefab placed inside it, and then apply() writes the copy's own keys over the root and its
 * "overrides" over the parts they name. The lists must be read before anything is expanded, but
 * prefabs may stand in them in any order, since names are looked up at expansion. The first
 * failure fills error and ends the call.
 */
#include "engine/assets/prefabs.h"

#include <algorithm>
#include <charconv>

namespace lq {
namespace {
using nlohmann::json;

bool fail(std::string& error, const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
}

// The child of node named by a path of names or indices, or null.
json* find_part(json& node, const std::string& path) {
    json* at = &node;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
        if (!at->contains("children") || !(*at)["children"].is_array()) return nullptr;
        json& children = (*at)["children"];
        json* next = nullptr;
        // A part made of digits is an index, even if a child has that name: "Panel/2" is the third
        // child of Panel. Any other part takes the first child of that name.
        bool numeric = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
        if (numeric) {
            // An index too large for any number names no part, like any too large.
            std::size_t i = 0;
            auto read = std::from_chars(part.data(), part.data() + part.size(), i);
            if (read.ec == std::errc() && i < children.size()) next = &children[i];
        } else {
            for (json& child : children)
                if (!next && Prefabs::name_of(child) == part) next = &child;
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace

std::string Prefabs::name_of(const json& spec) {
    if (!spec.is_object()) return "";
    for (const char* key : {"name", "prefab"})
        if (spec.contains(key) && spec[key].is_string()) return spec[key].get<std::string>();
    return "";
}

bool Prefabs::read(const json& list, std::string& error) {
    if (!list.is_array()) return fail(error, "prefabs", "expected a list");
    for (const json& spec : list) {
        std::string name = name_of(spec);
        if (name.empty()) return fail(error, "prefabs", "a prefab needs a \"name\"");
        // prefabs_ keeps its entries between calls, so a name repeated in a later list is refused
        // as well.
        if (prefabs_.count(name))
            return fail(error, "prefabs", "\"" + name + "\" is written twice");
        prefabs_[name] = spec;
    }
    return true;
}

bool Prefabs::expand(const json& spec, const std::string& where, json& out, std::string& error) {
    if (!spec["prefab"].is_string()) return fail(error, where, "\"prefab\" must name a prefab");
    std::string prefab = spec["prefab"].get<std::string>();
    auto found = prefabs_.find(prefab);
    if (found == prefabs_.end()) return fail(error, where, "unknown prefab \"" + prefab + "\"");
    // expanding_ holds the prefabs under way, outermost first. If A places B and B places A, the
    // second A is caught here, before the recursion runs on without end.
    if (std::find(expanding_.begin(), expanding_.end(), prefab) != expanding_.end())
        return fail(error, where, "prefab \"" + prefab + "\" contains itself");
    expanding_.push_back(prefab);
    bool ok = expand_tree(found->second, where, out, error);
    // Popped before the copy's own changes are applied, so a copy may add a child placed from the
    // same prefab.
    expanding_.pop_back();
    if (!ok) return false;
    // A prefab that is itself a copy brings its own list, and this name is added to it: Big made
    // from Card ends with ["Card", "Big"].
    json& names = out[scope_key];
    if (!names.is_array()) names = json::array();
    names.push_back(prefab);
    if (!apply(out, spec, where, prefab, true, error)) return false;
    if (spec.contains("overrides")) {
        const json& overrides = spec["overrides"];
        if (!overrides.is_object())
            return fail(error, where + ": overrides", "expected {\"path/of/part\": {...}}");
        // Runs after the copy's own keys, so a path can reach a child the copy added. A part
        // renamed by one override is found by the next ones under its new name.
        for (auto& [path, changes] : overrides.items()) {
            json* part = find_part(out, path);
            if (!part)
                return fail(error, where + ": overrides",
                            "prefab \"" + prefab + "\" has no part \"" + path + "\"");
            if (!apply(*part, changes, where + ": overrides: " + path, prefab, false, error))
                return false;
        }
    }
    return true;
}

bool Prefabs::expand_tree(const json& node, const std::string& where, json& out,
                          std::string& error) {
    if (node.is_object() && node.contains("prefab")) return expand(node, where, out, error);
    out = node;
    // Malformed "children" are passed on as they are, for the scene loader to report.
    if (!out.is_object() || !out.contains("children") || !out["children"].is_array()) return true;
    for (json& child : out["children"]) {
        json made;
        if (!expand_tree(child, where + "/" + name_of(child), made, error)) return false;
        child = std::move(made);
    }
    return true;
}

bool Prefabs::apply(json& node, const json& changes, const std::string& where,
                    const std::string& prefab, bool root, std::string& error) {
    if (!changes.is_object()) return fail(error, where, "an override must be a JSON object");
    // nlohmann::json goes through keys in sorted order, so "components" comes before "fields" and
    // a copy can set fields of a component it adds itself.
    for (auto& [key, value] : changes.items()) {
        if (root && (key == "prefab" || key == "overrides")) continue;
        if (key == "name" || key == "active" || key == "position" || key == "rotation" ||
            key == "scale") {
            node[key] = value;
        } else if (key == "fields") {
            if (!value.is_object())
                return fail(error, where + ": fields", "expected {\"Type.field\": value}");
            for (auto& [field, v] : value.items()) {
                std::size_t dot = field.find('.');
                if (dot == std::string::npos)
                    return fail(error, where + ": fields",
                                "\"" + field + "\" is not of the form Type.field");
                std::string type = field.substr(0, dot);
                // The first component of the type gets the value. Whether the type has such a
                // field is not checked here but when the scene loader builds the component.
                json* component = nullptr;
                if (node.contains("components") && node["components"].is_array())
                    for (json& c : node["components"])
                        if (!component && c.is_object() && c.contains("type") && c["type"] == type)
                            component = &c;
                if (!component)
                    return fail(
                        error, where + ": fields",
                        "prefab \"" + prefab + "\" has no " + type + " here to set " + field);
                (*component)[field.substr(dot + 1)] = v;
            }
        } else if (key == "components" || key == "children") {
            if (!value.is_array()) return fail(error, where + ": " + key, "expected a list");
            // Items go after the prefab's own, so indices in override paths keep their meaning.
            // Added children are expanded here because expand_tree() does not visit them
            // afterwards.
            json& list = node[key];
            if (!list.is_array()) list = json::array();
            for (const json& item : value) {
                json made;
                if (key == "children") {
                    if (!expand_tree(item, where + "/" + name_of(item), made, error)) return false;
                } else {
                    made = item;
                }
                list.push_back(std::move(made));
            }
        } else {
            return fail(error, where, "unknown key \"" + key + "\" in a prefab's copy");
        }
    }
    return true;
}

}  // namespace lq
