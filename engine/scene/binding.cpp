#include "engine/scene/binding.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace lq {
namespace {
Component* find_component(Object& o, const TypeInfo& type) {
    for (auto& c : o.components())
        if (!c->destroyed() && type.is(*c)) return c.get();
    return nullptr;
}
}  // namespace

bool FieldCodec<Binding>::decode(const nlohmann::json& j, Binding& out, LoadContext& ctx,
                                 std::string& error) {
    nlohmann::json spec = j.is_string() ? nlohmann::json{{"op", j}} : j;
    if (!spec.is_object() || !spec.contains("op") || !spec["op"].is_string()) {
        error = "expected {\"op\": \"Class.operation\", \"target\": ..., \"args\": [...]}";
        return false;
    }
    std::string label = spec["op"].get<std::string>();
    std::size_t dot = label.find('.');
    if (dot == std::string::npos) {
        error = "operation \"" + label + "\" is not of the form Class.operation";
        return false;
    }
    const TypeInfo* type = Registry::global().find(label.substr(0, dot));
    if (!type) {
        error = "unknown class \"" + label.substr(0, dot) + "\" in binding " + label;
        return false;
    }
    auto op = type->ops.find(label.substr(dot + 1));
    if (op == type->ops.end()) {
        error = type->name + " has no operation \"" + label.substr(dot + 1) + "\"";
        return false;
    }
    std::string target = spec.contains("target") && spec["target"].is_string()
                             ? spec["target"].get<std::string>()
                             : "";
    nlohmann::json args = spec.contains("args") ? spec["args"] : nlohmann::json::array();
    out.label = label;
    Binding* slot = &out;
    const OpInfo* info = &op->second;
    ctx.deferred.push_back([slot, type, info, target, args, label, &ctx](std::string& err) {
        Component* component = nullptr;
        if (!target.empty()) {
            Object* o = ctx.resolve(target);
            if (!o) {
                err = "binding " + label + ": no object \"" + target + "\"";
                return false;
            }
            component = find_component(*o, *type);
        } else {
            ctx.scene->for_each([&](Object& o) {
                if (!component) component = find_component(o, *type);
            });
        }
        if (!component) {
            err = "binding " + label + ": no " + type->name +
                  (target.empty() ? " in the scene" : " on " + target);
            return false;
        }
        std::string why;
        slot->invoke = info->bind(*component, args, ctx, why);
        if (!slot->invoke) {
            err = "binding " + label + ": " + why;
            return false;
        }
        return true;
    });
    return true;
}

}  // namespace lq
