#pragma once
// Builds a scene from its JSON file:
//
//   {"objects": [{"name": "Title", "active": true, "position": [0, 1], "rotation": 15,
//                 "scale": 0.2, "components": [{"type": "SpriteRenderer", "sprite": "Logo"}],
//                 "children": [...]}],
//    "templates": [...objects that scripts clone...],
//    "prefabs": [...objects written once and placed by "prefab" below...]}
//
// Prefabs. A repeated object (a star slot, a nail with its layers, a panel
// button) is written once under "prefabs" and placed wherever an object may
// stand, with what differs from copy to copy:
//
//   {"prefab": "Star_Slot", "name": "Level_Star3", "position": [-2, 0.25],
//    "fields": {"SpriteRenderer.sorting_order": 7},
//    "overrides": {"Lit": {"active": false, "fields": {"SpriteRenderer.sprite": "Star_Gold"}},
//                  "Lit/0": {"scale": 0.5}},
//    "components": [...added to the copy...], "children": [...added to the copy...]}
//
// "name", "active", "position", "rotation" and "scale" replace the prefab's.
// "fields" sets fields of the copy's own components, "Type.field" naming the
// first component of that type. "overrides" does the same for the parts of
// the copy, each named by its path of child names or indices below the
// copy; an override may hold the keys above except "prefab" and "overrides".
// A prefab may place other prefabs (a hand of five nails of eight layers);
// the inner copy's overrides apply first, the outer ones after.
//
// Screens that share prefabs name files of them beside the scene file:
//
//   {"prefab_files": ["studio.prefabs.json"], "objects": [...]}
//
// each holding {"prefabs": [...]}; a prefab written twice, in a file or the
// scene, is an error.
//
// References inside a prefab or template look in the copy first: a path may
// begin with the prefab's (or template's) own name or with the name of any
// object inside the copy, and then points into that copy, whatever it was
// renamed to. Other names are looked up in the scene.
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
