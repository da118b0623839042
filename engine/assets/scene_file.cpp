/*
 * Builds a Scene from its JSON file. load_scene_file() reads the text, load_scene_text() parses it
 * and load_scene_json() does the rest: it checks shape and nesting, gathers the prefabs, has a
 * Builder make the root objects and templates, and last runs the steps put off until the objects
 * exist. The Builder's LoadContext is shared by all of these stages and carries the scopes, the
 * current object's path and the deferred steps. The first failure stops the load, and the caller
 * gets an error naming the file and no scene.
 */
#include "engine/assets/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/assets/prefabs.h"
#include "engine/runtime/engine.h"
#include "engine/scene/field_value.h"
#include "engine/scene/registry.h"

namespace lq {
namespace {
using nlohmann::json;

// While an object that opens a scope is built, its references look in it first.
struct ScopeGuard {
    LoadContext& ctx;
    bool pushed;
    ScopeGuard(LoadContext& c, Object* root, std::vector<std::string> names)
        : ctx(c), pushed(!names.empty()) {
        if (pushed) ctx.scopes.push_back({root, std::move(names)});
    }
    ~ScopeGuard() {
        // Runs on the early returns of object() too, so ctx.scopes stays balanced when a build
        // fails.
        if (pushed) ctx.scopes.pop_back();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
};

// Building a scene, expanding prefabs and copying their JSON all recurse,
// so a file nested without end would end the game on its stack. Real
// screens nest a dozen levels; the limit is far above any of them.
constexpr int kMaxNesting = 200;

// The place (the names of the objects on the way) where the document nests
// deeper than kMaxNesting, or nothing. A walk of its own, without recursion.
std::optional<std::string> too_deep(const json& doc) {
    struct Level {
        const json* node;
        int depth;
        std::string place;
    };
    // Lists count as levels too: the document is 1, "objects" 2, a root 3, its "children" 4, a
    // child 5. The nth object down sits at 2n + 1, so the 100th, at 201, is refused.
    std::vector<Level> todo{{&doc, 1, ""}};
    while (!todo.empty()) {
        Level at = std::move(todo.back());
        todo.pop_back();
        if (!at.node->is_structured()) continue;
        if (at.depth > kMaxNesting) return at.place.empty() ? std::string("objects") : at.place;
        std::string place = at.place;
        // The name is added for what lies inside this node, so the place reported names the
        // parents of the node that is too deep.
        if (at.node->is_object()) {
            auto name = at.node->find("name");
            if (name != at.node->end() && name->is_string())
                place += (place.empty() ? "" : "/") + name->get<std::string>();
        }
        for (const json& child : *at.node)
            if (child.is_structured()) todo.push_back({&child, at.depth + 1, place});
    }
    return std::nullopt;
}

// One Builder serves one load. Where one of its methods returns false or null, error has been
// filled with the message to show.
struct Builder {
    LoadContext ctx;
    Prefabs prefabs;
    std::string error;

    bool fail(const std::string& where, const std::string& what) {
        error = ctx.file + ": " + where + ": " + what;
        return false;
    }

    bool vector_field(const json& spec, const char* key, Vec3& out, const std::string& where,
                      bool uniform_number) {
        if (!spec.contains(key)) return true;
        const json& v = spec[key];
        // A single number means different things by key: scale 2 becomes {2, 2, 1}, while rotation
        // 90 becomes {0, 0, 90}, a turn about z. A missing key has already left the caller's
        // default in place.
        if (v.is_number()) {
            float f = v.get<float>();
            out = uniform_number ? Vec3{f, f, 1} : Vec3{0, 0, f};
            return true;
        }
        std::string why;
        if (!FieldCodec<Vec3>::decode(FieldValue(v), out, ctx, why))
            return fail(where + ": " + key, why);
        return true;
    }

    bool component(Object& o, const json& spec, const std::string& where) {
        if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
            return fail(where, "a component needs a \"type\"");
        std::string type_name = spec["type"].get<std::string>();
        const TypeInfo* type = Registry::global().find(type_name);
        if (!type) return fail(where, "unknown component type \"" + type_name + "\"");
        if (!type->create)
            return fail(where, "\"" + type_name +
                                   "\" only names shared operations; place one of its kinds");
        // Made first and then filled field by field, so a field the file leaves out keeps what
        // create() gave it. If one fails, object() drops the half-filled object.
        Component& c = type->create(o);
        for (auto& [key, value] : spec.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean())
                    return fail(where + ": " + type_name + ".enabled", "expected true or false");
                c.set_enabled(value.get<bool>());
                continue;
            }
            auto field = type->fields.find(key);
            if (field == type->fields.end())
                return fail(where + ": " + type_name, "unknown field \"" + key + "\"");
            std::string why;
            if (!field->second.set(c, FieldValue(value), ctx, why))
                return fail(where + ": " + type_name + "." + key, why);
        }
        return true;
    }

    // scope_names: the names a template's own references may start with.
    std::unique_ptr<Object> object(const json& spec, const std::string& parent_path,
                                   bool expanded = false,
                                   std::vector<std::string> scope_names = {}) {
        // Until the object's own name is known, errors point to its parent, or to "objects" at the
        // top.
        const std::string& place = parent_path.empty() ? std::string("objects") : parent_path;
        if (!spec.is_object()) {
            fail(place, "an object must be a JSON object");
            return nullptr;
        }
        // A placed copy is turned into plain JSON and built by a second call with expanded set.
        // The flag passes down to the children, whose own prefabs are expanded by then. Only under
        // it is Prefabs::scope_key accepted, so a file that writes that key itself gets the
        // unknown key error.
        if (spec.contains("prefab") && !expanded) {
            std::string copy_name = Prefabs::name_of(spec);
            std::string where = copy_name.empty()     ? place
                                : parent_path.empty() ? copy_name
                                                      : parent_path + "/" + copy_name;
            json made;
            std::string why;
            if (!prefabs.expand(spec, where, made, why)) {
                error = ctx.file + ": " + why;
                return nullptr;
            }
            return object(made, parent_path, true, std::move(scope_names));
        }
        if (!spec.contains("name") || !spec["name"].is_string()) {
            fail(place, "an object needs a \"name\"");
            return nullptr;
        }
        std::string name = spec["name"].get<std::string>();
        std::string where = parent_path.empty() ? name : parent_path + "/" + name;
        static const char* known[] = {"name",  "active",     "position", "rotation",
                                      "scale", "components", "children"};
        for (auto& [key, value] : spec.items()) {
            (void)value;
            if (expanded && key == Prefabs::scope_key) {
                // Prefabs::expand() put these names here as strings. They join the ones passed in:
                // a template Row placed from prefab Card opens its scope with both Row and Card.
                for (const json& n : value) scope_names.push_back(n.get<std::string>());
                continue;
            }
            if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
                fail(where, "unknown key \"" + key + "\"");
                return nullptr;
            }
        }
        auto o = std::make_unique<Object>(name);
        if (spec.contains("active")) {
            if (!spec["active"].is_boolean()) {
                fail(where + ": active", "expected true or false");
                return nullptr;
            }
            o->set_active(spec["active"].get<bool>());
        }
        Vec3 p{}, r{}, s{1, 1, 1};
        if (!vector_field(spec, "position", p, where, false) ||
            !vector_field(spec, "rotation", r, where, false) ||
            !vector_field(spec, "scale", s, where, true))
            return nullptr;
        // A scale of two numbers keeps z at 1, as a single number does: [2, 3] becomes {2, 3, 1}.
        if (spec.contains("scale") && spec["scale"].is_array() && spec["scale"].size() == 2)
            s.z = 1;
        o->transform().set_local_position(p);
        o->transform().set_local_rotation(r);
        o->transform().set_local_scale(s);
        // Declared after o, so on an early return the scope is popped before the object it points
        // to is destroyed. It lasts through the children, whose references may look in it too.
        ScopeGuard scope(ctx, o.get(), std::move(scope_names));
        // Building a child overwrites object_path, which is why the components come before the
        // children.
        ctx.object_path = where;
        if (spec.contains("components")) {
            if (!spec["components"].is_array()) {
                fail(where + ": components", "expected a list");
                return nullptr;
            }
            for (const json& c : spec["components"])
                if (!component(*o, c, where)) return nullptr;
        }
        if (spec.contains("children")) {
            if (!spec["children"].is_array()) {
                fail(where + ": children", "expected a list");
                return nullptr;
            }
            for (const json& c : spec["children"]) {
                // A child is complete before it joins its parent. A failure returns null all the
                // way up and leaves the innermost error as it was written.
                auto child = object(c, where, expanded);
                if (!child) return nullptr;
                o->add_child(std::move(child));
            }
        }
        return o;
    }
};
// The prefabs of a shared file beside the scene file, for screens that
// place the same objects (the design screens' hand and panels).
bool read_prefab_file(const std::string& scene_file, const json& entry, Prefabs& prefabs,
                      std::string& error) {
    if (!entry.is_string()) {
        error = scene_file + ": prefab_files: expected file names";
        return false;
    }
    const std::string name = entry.get<std::string>();
    // A name, not a path: the shared files live beside the scenes.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "..") {
        error = scene_file + ": prefab_files: \"" + name + "\" is not a file name";
        return false;
    }
    // Looked for in the scene file's folder: "scenes/menu.json" naming "shared.json" reads
    // "scenes/shared.json".
    const std::string path = (std::filesystem::path(scene_file).parent_path() / name).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = scene_file + ": prefab_files: cannot read " + path;
        return false;
    }
    json doc = json::parse(in, nullptr, false);
    // "prefabs" is the one key used; a "prefab_files" list inside a shared file is not followed.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("prefabs")) {
        error = path + ": expected {\"prefabs\": [...]}";
        return false;
    }
    std::string why;
    if (!prefabs.read(doc["prefabs"], why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

SceneLoadResult load_scene_json(const json& doc, const std::string& file, int build_index,
                                Engine& engine) {
    SceneLoadResult result;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        result.error = file + ": expected {\"objects\": [...]}";
        return result;
    }
    // Must come before prefab expansion and the Builder, which recurse over this document.
    if (std::optional<std::string> place = too_deep(doc)) {
        result.error = file + ": " + *place + ": nested deeper than " +
                       std::to_string(kMaxNesting) + " levels";
        return result;
    }
    // Without a name of its own the scene takes the file's stem: "scenes/menu.json" gives "menu".
    std::string name = doc.contains("name") && doc["name"].is_string()
                           ? doc["name"].get<std::string>()
                           : std::filesystem::path(file).stem().string();
    auto scene = std::make_unique<Scene>(name, build_index);
    Builder b;
    b.ctx.scene = scene.get();
    b.ctx.world = &engine;
    b.ctx.file = file;
    // Shared files and the scene's own list fill the same Prefabs, so a scene cannot redefine a
    // shared prefab: the second one is an error. Both must be read before the first object is
    // built.
    if (doc.contains("prefab_files")) {
        if (!doc["prefab_files"].is_array()) {
            result.error = file + ": prefab_files: expected a list";
            return result;
        }
        for (const json& entry : doc["prefab_files"])
            if (!read_prefab_file(file, entry, b.prefabs, result.error)) return result;
    }
    if (doc.contains("prefabs")) {
        std::string why;
        if (!b.prefabs.read(doc["prefabs"], why)) {
            result.error = file + ": " + why;
            return result;
        }
    }
    for (const json& spec : doc["objects"]) {
        auto o = b.object(spec, "");
        if (!o) {
            result.error = b.error;
            return result;
        }
        scene->add_root(std::move(o));
    }
    if (doc.contains("templates")) {
        if (!doc["templates"].is_array()) {
            result.error = file + ": templates: expected a list";
            return result;
        }
        for (const json& spec : doc["templates"]) {
            std::string own = spec.is_object() && spec.contains("name") && spec["name"].is_string()
                                  ? spec["name"].get<std::string>()
                                  : "";
            auto o = b.object(spec, "", false, {own});
            if (!o) {
                result.error = b.error;
                return result;
            }
            scene->add_template(std::move(o));
        }
    }
    // Set once the roots and templates are all in the scene. Until then an object may not have
    // joined its parent, so work that needs the whole tree waits in ctx.deferred.
    b.ctx.objects_built = true;
    // Resolving may add more deferred work (a binding's object arguments).
    for (std::size_t i = 0; i < b.ctx.deferred.size(); ++i) {
        std::string why;
        // Copied because running it may append to deferred, and a vector that grows can move its
        // elements away from under the running step. The loop goes by index and asks for the size
        // again for the same reason.
        auto step = b.ctx.deferred[i];
        if (!step(why)) {
            result.error = file + ": " + why;
            return result;
        }
    }
    // Handed over at the very end, so an earlier return carries an error and the half-built scene
    // is destroyed.
    result.scene = std::move(scene);
    return result;
}

SceneLoadResult load_scene_text(const std::string& text, const std::string& file, int build_index,
                                Engine& engine) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {nullptr, file + ": not valid JSON"};
    return load_scene_json(doc, file, build_index, engine);
}

SceneLoadResult load_scene_file(const std::string& path, int build_index, Engine& engine) {
    std::error_code ec;
    // On Linux a folder can be opened for reading and fails only when read, so without this test
    // it would look like an empty file and be reported as invalid JSON.
    if (std::filesystem::is_directory(path, ec))
        return {nullptr, path + ": is a folder, not a file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot read the file"};
    std::stringstream text;
    text << in.rdbuf();
    // The path goes along as the file name: it heads the error messages, locates the shared prefab
    // files and supplies the default scene name.
    return load_scene_text(text.str(), path, build_index, engine);
}

}  // namespace lq
