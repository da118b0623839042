#include "engine/scene/field_codec.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace lq {

Object* LoadContext::resolve(const std::string& path) const {
    if (!scene || path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    Object* o = scene->find(path.substr(0, slash));
    if (!o && engine) o = engine->persistent().find(path.substr(0, slash));
    while (o && slash != std::string::npos) {
        std::size_t next = path.find('/', slash + 1);
        std::string part = path.substr(
            slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
        bool numeric = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
        o = numeric ? o->child(std::stoul(part)) : o->find_child(part);
        slash = next;
    }
    return o;
}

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

bool FieldCodec<Color>::decode(const nlohmann::json& j, Color& out, LoadContext&,
                               std::string& error) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool hex = s.size() > 1 && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex || (s.size() != 7 && s.size() != 9)) {
            error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        auto byte = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
        out = {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!decode_floats(j, v, 3, 4, error)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Ref<Object>>::decode(const nlohmann::json& j, Ref<Object>& out, LoadContext& ctx,
                                     std::string& error) {
    if (j.is_null()) {
        out = Ref<Object>();
        return true;
    }
    if (!j.is_string()) {
        error = "expected the name or path of an object";
        return false;
    }
    std::string path = j.get<std::string>();
    if (ctx.objects_built) {
        Object* o = ctx.resolve(path);
        if (!o) {
            error = "no object \"" + path + "\" in the scene";
            return false;
        }
        out = Ref<Object>(o);
        return true;
    }
    Ref<Object>* slot = &out;
    ctx.deferred.push_back([slot, path, &ctx](std::string& err) {
        Object* o = ctx.resolve(path);
        if (!o) {
            err = "no object \"" + path + "\" in the scene";
            return false;
        }
        *slot = Ref<Object>(o);
        return true;
    });
    return true;
}

}  // namespace lq
