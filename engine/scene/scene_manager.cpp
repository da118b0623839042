/*
 * Reads the build table from JSON and answers which path belongs to a build index, which is the
 * entry's position in the list. Paths and fallback are gathered in locals and stored only after
 * the checks have passed, so a failed load leaves the earlier table in use.
 */
#include "engine/scene/scene_manager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace lq {

bool SceneManager::load_build_table(const std::string& file, Log& log) {
    // A folder opens as a stream on some systems and throws on the first read.
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        log.line("scenes: the build table " + file + " is not a file");
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        log.line("scenes: cannot read build table " + file);
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        log.line("scenes: " + file + ": not valid JSON");
        return false;
    }
    // A bare array is accepted as the list too, but it can't name a fallback.
    const nlohmann::json* list = doc.is_object() && doc.contains("scenes") ? &doc["scenes"] : &doc;
    if (!list->is_array()) {
        log.line("scenes: " + file + ": expected {\"scenes\": [file names]}");
        return false;
    }
    std::vector<std::string> paths;
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (entry.is_null()) {
            paths.emplace_back();  // an index kept free for a screen still to come
            continue;
        }
        if (!entry.is_string()) {
            log.line("scenes: " + file + ": scenes[" + std::to_string(i) + "] is not a file name");
            return false;
        }
        paths.push_back((folder / entry.get<std::string>()).string());
    }
    std::optional<int> fallback;
    if (doc.is_object() && doc.contains("fallback")) {
        const auto& entry = doc["fallback"];
        // The range is tested before paths is indexed: with three entries, 0 to 2 pass unless that
        // slot is empty.
        if (!entry.is_number_integer() || entry.get<long>() < 0 ||
            entry.get<long>() >= static_cast<long>(paths.size()) ||
            paths[entry.get<std::size_t>()].empty()) {
            log.line("scenes: " + file + ": fallback is not the build index of a scene");
            return false;
        }
        fallback = entry.get<int>();
    }
    // A table that names no fallback clears the one set before.
    paths_ = std::move(paths);
    fallback_ = fallback;
    return true;
}

std::string SceneManager::path_of(int index) const {
    // An empty result means either an index outside the table or a slot kept free.
    if (index < 0 || index >= static_cast<int>(paths_.size())) return {};
    return paths_[index];
}

}  // namespace lq
