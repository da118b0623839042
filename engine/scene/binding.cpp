/*
 * Turns a binding's JSON into a callable operation in two stages, and fires or re-targets it
 * afterwards. Decoding checks the class and operation names at once against the registry, then
 * queues a closure that finds the target component and decodes the arguments once the objects can
 * be looked up. Firing goes to a plain function if there is one, otherwise to the bound call on
 * its target.
 */
#include "engine/scene/binding.h"

#include "engine/scene/field_value.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace lq {

void Binding::operator()() const {
    if (invoke) {
        invoke();
        return;
    }
    // A target that is gone or destroyed makes the press do nothing.
    Component* c = target.get();
    if (!call || !c || c->destroyed()) return;
    call->run(*c);
}

void FieldRemap<Binding>::remap(Binding& binding, const CloneMap& map) {
    map.remap(binding.target);
    // The call is shared with the binding this one was copied from, so it is replaced, not
    // altered. A plain function in `invoke` is left as it is, with whatever it captured.
    if (binding.call) binding.call = binding.call->remapped(map);
}

bool FieldCodec<Binding>::decode(const FieldValue& v, Binding& out, LoadContext& ctx,
                                 std::string& error) {
    const nlohmann::json& j = v.json();
    // The short form "Class.operation" is wrapped into an object, so one path handles both
    // spellings.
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
    // The closure writes through this address later, so the binding must not move before the
    // deferred work has run; a list has to reach its final size first.
    Binding* slot = &out;
    const OpInfo* info = &op->second;
    // The scopes are copied because ctx.scopes may differ by the time this runs; ctx itself is
    // held by reference and must outlive the queue.
    ctx.deferred.push_back(
        [slot, type, info, target, args, label, &ctx, scopes = ctx.scopes](std::string& err) {
            Component* component = nullptr;
            if (!target.empty()) {
                Object* o = ctx.resolve(target, scopes);
                if (!o) {
                    err = "binding " + label + ": no object \"" + target + "\"";
                    return false;
                }
                // Only the named object's own components count, not its children's; the first live
                // match wins.
                for (auto& c : o->components())
                    if (!component && !c->destroyed() && type->is(*c)) component = c.get();
            } else {
                component = ctx.find_component(type->is, scopes);
            }
            if (!component) {
                err = "binding " + label + ": no " + type->name +
                      (target.empty() ? " in the scene" : " on " + target);
                return false;
            }
            // Object arguments resolve where the binding was written.
            LoadScopes outer = std::exchange(ctx.scopes, scopes);
            std::string why;
            auto call = info->bind(FieldValue(args), ctx, why);
            // Restored before the result is tested, so a failed bind does not leave this binding's
            // scopes in place for later work.
            ctx.scopes = std::move(outer);
            if (!call) {
                err = "binding " + label + ": " + why;
                return false;
            }
            *slot = Binding(label, Ref<Component>(component), std::move(call));
            return true;
        });
    return true;
}

}  // namespace lq
