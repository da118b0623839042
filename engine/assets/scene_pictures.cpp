/*
 * Reads a scene file as JSON and gathers the strings it finds under sprite keys, at whatever depth
 * they sit. The tree is walked recursively into one shared list, which keeps the order of first
 * meeting and holds a repeated name once.
 */
#include "engine/assets/scene_pictures.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace lq {
namespace {

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void add(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void collect(const nlohmann::json& node, std::vector<std::string>& names) {
    if (node.is_array()) {
        for (const auto& item : node) collect(item, names);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        // A matching key whose value has another type falls through to the last branch and is
        // searched like ordinary data.
        if (ends_with(key, "sprite") && value.is_string()) {
            add(names, value.get<std::string>());
        } else if (ends_with(key, "sprites") && value.is_array()) {
            for (const auto& item : value)
                if (item.is_string()) add(names, item.get<std::string>());
        } else {
            collect(value, names);
        }
    }
}

}  // namespace

std::vector<std::string> sprite_names_in(const std::string& scene_file) {
    std::vector<std::string> names;
    std::ifstream in(scene_file, std::ios::binary);
    if (!in) return names;
    // With exceptions off, malformed text yields a discarded value, neither array nor object, so
    // the list stays empty.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    collect(doc, names);
    return names;
}

}  // namespace lq
