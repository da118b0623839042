#pragma once
// A button's bound operation, as the scene file gives it:
//   {"op": "Selection_Script._match"}                      the one such script
//   {"op": "Helper.PlaySound", "target": "Helpers", "args": ["Win_Sound1", 0.5]}
// It is resolved once the scene's objects all exist.
#include <functional>
#include <string>

#include "engine/scene/field_codec.h"

namespace lq {

struct Binding {
    std::string label;  // "Class.operation", what tap-op names
    std::function<void()> invoke;
    void operator()() const {
        if (invoke) invoke();
    }
};

template <>
struct FieldCodec<Binding> {
    static bool decode(const nlohmann::json& j, Binding& out, LoadContext& ctx, std::string& error);
};

// Components that fire bindings (buttons, tap targets) say which they hold.
class Bindable {
  public:
    virtual ~Bindable() = default;
    virtual const std::vector<Binding>& bindings() const = 0;
};

}  // namespace lq
