#pragma once
// How a scene file's JSON value becomes a field of a component. Codecs for
// plain values live here; modules add their own (sprites, sounds) by
// specialising FieldCodec next to the type.
//
// The value is a FieldValue, which only the codecs' own .cpp files look into
// (engine/scene/field_value.h): every script includes the registry, and the
// JSON library stays out of their compilation.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace lq {

class Scene;
class World;
class Log;
class Object;
class Component;
class FieldValue;

// A template or prefab instance being built. Inside it a reference looks in
// its own subtree first: a path may start with the name it was written
// under (the template's or prefab's own name) or with the name of any object
// inside it, so that its wiring points into it however it is renamed.
struct LoadScope {
    Object* root = nullptr;
    std::vector<std::string> names;
};
using LoadScopes = std::vector<LoadScope>;

// What decoding needs: the scene being built (for references, which are
// resolved once every object exists) and the world's services (assets).
struct LoadContext {
    Scene* scene = nullptr;
    World* world = nullptr;
    std::string file;
    std::string object_path;
    // Run after all objects of the scene are built; each returns false with
    // an error for a reference that names nothing.
    std::vector<std::function<bool(std::string& error)>> deferred;
    // Set once every object exists: references then resolve at once.
    bool objects_built = false;
    // Innermost last; deferred work captures them as they were when it was
    // asked for.
    LoadScopes scopes;
    // The object named by a path of names or child indices ("Panel/Consent",
    // "Star_Panel/3") or a lone name, looked up in the scopes, innermost
    // first, then in the scene and the objects kept across loads.
    Object* resolve(const std::string& path) const { return resolve(path, scopes); }
    Object* resolve(const std::string& path, const LoadScopes& in) const;
    // The first live component that satisfies is, in the scopes, innermost
    // first, then in the scene.
    Component* find_component(const std::function<bool(const Component&)>& is,
                              const LoadScopes& in) const;
};

// The registered name of a component type, for messages.
std::string component_type_name(const std::type_info& type);

template <class T, class Enable = void>
struct FieldCodec;

// Numbers are read as doubles; whole says the field takes integers only.
bool decode_number(const FieldValue& v, double& out, bool whole, std::string& error);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool decode(const FieldValue& v, T& out, LoadContext&, std::string& error) {
        double number = 0;
        if (!decode_number(v, number, std::is_integral_v<T>, error)) return false;
        // Converting a number the type cannot hold is undefined, not clamped.
        const double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
        const double highest = static_cast<double>(std::numeric_limits<T>::max());
        bool fits = std::is_integral_v<T> ? number >= lowest && number < highest + 1.0
                                          : number >= lowest && number <= highest;
        if (!fits) {
            error = "the number is too large for this field";
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
};

template <>
struct FieldCodec<bool> {
    static bool decode(const FieldValue& v, bool& out, LoadContext&, std::string& error);
};

template <>
struct FieldCodec<std::string> {
    static bool decode(const FieldValue& v, std::string& out, LoadContext&, std::string& error);
};

template <>
struct FieldCodec<Vec2> {
    static bool decode(const FieldValue& v, Vec2& out, LoadContext&, std::string& error);
};

// [x, y] or [x, y, z]; a missing z is 0.
template <>
struct FieldCodec<Vec3> {
    static bool decode(const FieldValue& v, Vec3& out, LoadContext&, std::string& error);
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool decode(const FieldValue& v, Color& out, LoadContext&, std::string& error);
};

// Walks a list: sized once with its length, then each item in order. The
// error of an item is prefixed with its index.
bool decode_list(
    const FieldValue& v, std::string& error, const std::function<void(std::size_t size)>& sized,
    const std::function<bool(std::size_t i, const FieldValue& item, std::string& error)>& each);

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool decode(const FieldValue& v, std::vector<T>& out, LoadContext& ctx,
                       std::string& error) {
        return decode_list(
            v, error, [&](std::size_t size) { out.assign(size, T{}); },
            [&](std::size_t i, const FieldValue& item, std::string& e) {
                return FieldCodec<T>::decode(item, out[i], ctx, e);
            });
    }
};

// A reference to another object of the scene, by name or path; null allowed.
template <>
struct FieldCodec<Ref<Object>> {
    static bool decode(const FieldValue& v, Ref<Object>& out, LoadContext& ctx, std::string& error);
};

// Decodes a reference to the object named by j and hands it to found once
// every object exists (at once when they already do).
bool decode_object_reference(const FieldValue& v, LoadContext& ctx, std::string& error,
                             std::function<bool(Object*, std::string& error)> found);

// A reference to a component: the object is named as above and the first
// component of type T on it is the one meant.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool decode(const FieldValue& v, Ref<T>& out, LoadContext& ctx, std::string& error) {
        Ref<T>* slot = &out;
        return decode_object_reference(v, ctx, error, [slot](Object* o, std::string& err) {
            if (!o) {
                *slot = Ref<T>();
                return true;
            }
            T* component = o->template get<T>();
            if (!component) {
                err = "no " + component_type_name(typeid(T)) + " on \"" + o->path() + "\"";
                return false;
            }
            *slot = Ref<T>(component);
            return true;
        });
    }
};

}  // namespace lq
