#pragma once
// Builds a scene from its JSON file:
//
//   {"objects": [{"name": "Title", "active": true, "position": [0, 1], "rotation": 15,
//                 "scale": 0.2, "components": [{"type": "SpriteRenderer", "sprite": "Logo"}],
//                 "children": [...]}],
//    "templates": [...objects that scripts clone...]}
//
// Every error names the file, the object's path and the field; a broken
// scene is refused whole rather than half built.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace lq {

class Scene;
class Engine;

struct SceneLoadResult {
    std::unique_ptr<Scene> scene;
    std::string error;  // empty on success
};

SceneLoadResult load_scene_file(const std::string& path, int build_index, Engine& engine);
SceneLoadResult load_scene_json(const nlohmann::json& doc, const std::string& file, int build_index,
                                Engine& engine);
SceneLoadResult load_scene_text(const std::string& text, const std::string& file, int build_index,
                                Engine& engine);

}  // namespace lq
