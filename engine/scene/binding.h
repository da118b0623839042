#pragma once
// A button's bound operation, as the scene file gives it:
//   {"op": "Selection_Script._match"}                      the one such script
//   {"op": "Helper.PlaySound", "target": "Helpers", "args": ["Win_Sound1", 0.5]}
// It is resolved once the scene's objects all exist. A binding made from the
// scene keeps its target and arguments apart from the call, so that a clone
// of a template turns a target (or an object argument) inside the template
// to the copy.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/clone_map.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace lq {

// An operation with its decoded arguments, applied to a target component.
class BoundCall {
  public:
    virtual ~BoundCall() = default;
    virtual void run(Component& target) const = 0;
    // The same call with its object arguments turned to a clone's copies.
    virtual std::shared_ptr<const BoundCall> remapped(const CloneMap& map) const = 0;
};

struct Binding {
    Binding() = default;
    // A binding made in code: the function is called as it is.
    Binding(std::string label, std::function<void()> fn)
        : label(std::move(label)), invoke(std::move(fn)) {}
    Binding(std::string label, Ref<Component> target, std::shared_ptr<const BoundCall> call)
        : label(std::move(label)), target(target), call(std::move(call)) {}

    std::string label;  // "Class.operation", what tap-op names
    std::function<void()> invoke;
    Ref<Component> target;
    std::shared_ptr<const BoundCall> call;

    void operator()() const;
    explicit operator bool() const { return invoke || call; }
};

template <>
struct FieldCodec<Binding> {
    static bool decode(const FieldValue& v, Binding& out, LoadContext& ctx, std::string& error);
};

template <>
struct FieldRemap<Binding> {
    static void remap(Binding& binding, const CloneMap& map);
};

// Components that fire bindings (buttons, tap targets) say which they hold.
class Bindable {
  public:
    virtual ~Bindable() = default;
    virtual const std::vector<Binding>& bindings() const = 0;
};

}  // namespace lq
