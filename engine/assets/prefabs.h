#pragma once
// The prefabs of one scene file and how a placed copy becomes a plain
// object description: the prefab's tree (its own placed prefabs expanded
// first) with the copy's overrides applied. The scene loader builds the
// result like any written object; the form is described in scene_file.h.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lq {

class Prefabs {
  public:
    // The key an expanded copy carries: the names its references may start
    // with (its prefab's, and the prefab that prefab varies, if any).
    static constexpr const char* scope_key = "#prefab";

    // Reads the "prefabs" list; false with error on a malformed or repeated one.
    bool read(const nlohmann::json& list, std::string& error);
    // The name an object description will have: its own, or its prefab's.
    static std::string name_of(const nlohmann::json& spec);
    // spec is a placed copy ({"prefab": ...}) found at where; out is what it
    // stands for. False with error (naming where) when it cannot be made.
    bool expand(const nlohmann::json& spec, const std::string& where, nlohmann::json& out,
                std::string& error);

  private:
    bool expand_tree(const nlohmann::json& node, const std::string& where, nlohmann::json& out,
                     std::string& error);
    bool apply(nlohmann::json& node, const nlohmann::json& changes, const std::string& where,
               const std::string& prefab, bool root, std::string& error);

    std::map<std::string, nlohmann::json> prefabs_;
    std::vector<std::string> expanding_;  // to refuse a prefab that contains itself
};

}  // namespace lq
