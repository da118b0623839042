/*
 * Decodes JSON field values into C++ values and finds the objects and components they refer to.
 * Decoders return false with a message in `error` when the JSON has the wrong shape. Plain values
 * are finished at once, whereas an object reference met before the objects are built is queued in
 * the load context with its scopes, and its lookup errors surface only when the queue runs. The
 * number and list helpers carry the shared checks for the typed decoders.
 */
#include "engine/scene/field_codec.h"

#include <charconv>

#include "engine/scene/field_value.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace lq {

namespace {
// Depth first, parent before children, so the first match in tree order wins; a destroyed object
// hides its whole subtree.
Object* find_in_subtree(Object& root, const std::string& name) {
    if (root.destroyed()) return nullptr;
    if (root.name() == name) return &root;
    for (auto& child : root.children())
        if (Object* hit = find_in_subtree(*child, name)) return hit;
    return nullptr;
}

// Same order as the name search: an object's own components come before those of its children.
Component* first_component(Object& o, const std::function<bool(const Component&)>& is) {
    if (o.destroyed()) return nullptr;
    for (auto& c : o.components())
        if (!c->destroyed() && is(*c)) return c.get();
    for (auto& child : o.children())
        if (Component* hit = first_component(*child, is)) return hit;
    return nullptr;
}
}  // namespace

// The first path segment is searched for by name, the rest are steps down from it. "Board/2/Icon"
// finds Board, takes its child at index 2, then that object's child Icon.
Object* LoadContext::resolve(const std::string& path, const LoadScopes& in) const {
    if (!scene || path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    Object* o = nullptr;
    // Innermost scope first, so a nearer object shadows one of the same name further out. Within a
    // scope its listed names for the root go before a search of the subtree.
    for (auto scope = in.rbegin(); scope != in.rend() && !o; ++scope) {
        for (const std::string& name : scope->names)
            if (name == first) o = scope->root;
        if (!o) o = find_in_subtree(*scope->root, first);
    }
    if (!o) o = scene->find(first);
    // A script's field may name a template it clones (the level tile).
    if (!o) o = scene->find_template(first);
    // Objects kept across loads come last, so the scene being loaded takes precedence.
    if (!o && world) o = world->persistent().find(first);
    while (o && slash != std::string::npos) {
        std::size_t next = path.find('/', slash + 1);
        std::string part = path.substr(
            slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
        // A segment of digits is always an index here, so a child whose name is a number cannot be
        // reached by that name. The first segment is exempt.
        bool numeric = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
        if (numeric) {
            // An index too large for any number names no child, like any too large.
            std::size_t i = 0;
            auto read = std::from_chars(part.data(), part.data() + part.size(), i);
            o = read.ec == std::errc() ? o->child(i) : nullptr;
        } else {
            o = o->find_child(part);
        }
        slash = next;
    }
    return o;
}

// Widens from the innermost scope outwards, then to the scene's roots; templates and kept objects
// are not searched.
Component* LoadContext::find_component(const std::function<bool(const Component&)>& is,
                                       const LoadScopes& in) const {
    for (auto scope = in.rbegin(); scope != in.rend(); ++scope)
        if (Component* hit = first_component(*scope->root, is)) return hit;
    if (!scene) return nullptr;
    for (auto& root : scene->roots())
        if (Component* hit = first_component(*root, is)) return hit;
    return nullptr;
}

// An unregistered type falls back to the language's own type name, whose spelling depends on the
// compiler.
std::string component_type_name(const std::type_info& type) {
    const TypeInfo* info = Registry::global().find(type);
    return info ? info->name : type.name();
}

// `out` must have room for `max` floats. Entries beyond the list's length keep what the caller put
// there, which is how optional components get defaults. A failure may leave some entries written,
// so the callers here pass a local array.
bool decode_floats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max,
                   std::string& error) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        error = "expected a list of " + std::to_string(min) +
                (min == max ? "" : " to " + std::to_string(max)) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            error = "expected numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

bool decode_number(const FieldValue& v, double& out, bool whole, std::string& error) {
    const nlohmann::json& j = v.json();
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    // The test is on how the number is written: 2 passes, 2.0 does not.
    if (whole && !j.is_number_integer()) {
        error = "expected a whole number";
        return false;
    }
    out = j.get<double>();
    return true;
}

bool FieldCodec<bool>::decode(const FieldValue& v, bool& out, LoadContext&, std::string& error) {
    if (!v.json().is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = v.json().get<bool>();
    return true;
}

bool FieldCodec<std::string>::decode(const FieldValue& v, std::string& out, LoadContext&,
                                     std::string& error) {
    if (!v.json().is_string()) {
        error = "expected a string";
        return false;
    }
    out = v.json().get<std::string>();
    return true;
}

bool FieldCodec<Vec2>::decode(const FieldValue& v, Vec2& out, LoadContext&, std::string& error) {
    float xy[2] = {out.x, out.y};
    if (!decode_floats(v.json(), xy, 2, 2, error)) return false;
    out = {xy[0], xy[1]};
    return true;
}

bool FieldCodec<Vec3>::decode(const FieldValue& v, Vec3& out, LoadContext&, std::string& error) {
    // A two-number list sets z to 0 and does not keep the old z: [1, 2] gives (1, 2, 0).
    float xyz[3] = {out.x, out.y, 0};
    if (!decode_floats(v.json(), xyz, 2, 3, error)) return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool FieldCodec<Color>::decode(const FieldValue& v, Color& out, LoadContext&, std::string& error) {
    const nlohmann::json& j = v.json();
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Checking every digit first means stoi below cannot throw on bad input.
        bool hex = s.size() > 1 && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex || (s.size() != 7 && s.size() != 9)) {
            error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        // Channel i is the pair of digits at 1 + 2 * i: in "#ff8000", byte(1) reads "80", or 128 /
        // 255, about 0.502.
        auto byte = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
        out = {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f};
        return true;
    }
    // The alpha default survives a three-number list. List values are used as given, without
    // dividing by 255.
    float rgba[4] = {1, 1, 1, 1};
    if (!decode_floats(j, rgba, 3, 4, error)) return false;
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

bool decode_list(
    const FieldValue& v, std::string& error, const std::function<void(std::size_t size)>& sized,
    const std::function<bool(std::size_t i, const FieldValue& item, std::string& error)>& each) {
    const nlohmann::json& j = v.json();
    if (!j.is_array()) {
        error = "expected a list";
        return false;
    }
    // The size is announced before any item is decoded, so the caller can allocate the list once;
    // item decoders may keep an element's address for deferred work, and growing the list later
    // would invalidate it.
    sized(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!each(i, FieldValue(j[i]), error)) {
            // Each level adds its index in front, so a fault in a nested list reads like "[2]:
            // [0]: expected a number".
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
    return true;
}

bool decode_object_reference(const FieldValue& v, LoadContext& ctx, std::string& error,
                             std::function<bool(Object*, std::string& error)> found) {
    const nlohmann::json& j = v.json();
    // Null is a valid reference to nothing and needs no lookup, so `found` runs at once even while
    // objects are still being built.
    if (j.is_null()) return found(nullptr, error);
    if (!j.is_string()) {
        error = "expected the name or path of an object";
        return false;
    }
    std::string path = j.get<std::string>();
    auto resolve = [path, &ctx, found](const LoadScopes& scopes, std::string& err) {
        Object* o = ctx.resolve(path, scopes);
        if (!o) {
            err = "no object \"" + path + "\" in the scene";
            return false;
        }
        return found(o, err);
    };
    // Once the objects exist the lookup runs now, with its result returned directly. Before that,
    // true means only that the value was well formed.
    if (ctx.objects_built) return resolve(ctx.scopes, error);
    ctx.deferred.push_back(
        [resolve, scopes = ctx.scopes](std::string& err) { return resolve(scopes, err); });
    return true;
}

bool FieldCodec<Ref<Object>>::decode(const FieldValue& v, Ref<Object>& out, LoadContext& ctx,
                                     std::string& error) {
    // The reference is filled in through this address, possibly much later, so it has to stay in
    // place until the deferred lookups are done.
    Ref<Object>* slot = &out;
    return decode_object_reference(v, ctx, error, [slot](Object* o, std::string&) {
        *slot = Ref<Object>(o);
        return true;
    });
}

}  // namespace lq
