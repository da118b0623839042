#pragma once
// The component registry: every component type and script class registers
// its name, the fields a scene file may set and the public operations a
// button may be bound to. Scene files, cloning and the automation driver
// all work through it, so a new script needs nothing but its registration.
//
//   LQ_REGISTER(Selection_Script) {
//       r.field("nail_name", &Selection_Script::nail_name).op("_match", &Selection_Script::_match);
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/scene/binding.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/field_text.h"
#include "engine/scene/object.h"

namespace lq {

struct FieldInfo {
    std::function<bool(Component&, const FieldValue&, LoadContext&, std::string& error)> set;
    // Turns the references of a freshly cloned component into its subtree.
    std::function<void(Component&, const CloneMap&)> remap;
    // The field's value as text (field_text.h); false for a kind that has none.
    std::function<bool(const Component&, std::string& out)> show;
};

// Checks that args is a list of arity values and decodes each with decode.
bool decode_arguments(
    const FieldValue& args, std::size_t arity, std::string& error,
    const std::function<bool(std::size_t i, const FieldValue& arg, std::string& error)>& decode);

struct OpInfo {
    std::size_t arity = 0;
    // Decodes the arguments once and returns the call, or null with error.
    std::function<std::shared_ptr<const BoundCall>(const FieldValue& args, LoadContext&,
                                                   std::string& error)>
        bind;
};

// An operation of T with its arguments decoded from the scene file.
template <class T, class Base, class... A>
class OpCall : public BoundCall {
  public:
    using Values = std::tuple<std::decay_t<A>...>;
    OpCall(void (Base::*fn)(A...), Values values) : fn_(fn), values_(std::move(values)) {}

    void run(Component& target) const override {
        std::apply([&](const auto&... v) { (static_cast<T&>(target).*fn_)(v...); }, values_);
    }
    std::shared_ptr<const BoundCall> remapped(const CloneMap& map) const override {
        Values values = values_;
        std::apply([&](auto&... v) { (FieldRemap<std::decay_t<decltype(v)>>::remap(v, map), ...); },
                   values);
        return std::make_shared<OpCall>(fn_, std::move(values));
    }

  private:
    void (Base::*fn_)(A...);
    Values values_;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(Object&)> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::function<bool(const Component&)> is;
    std::map<std::string, FieldInfo> fields;
    std::map<std::string, OpInfo> ops;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class Base, class V>
    TypeBuilder& field(const std::string& name, V Base::*member) {
        FieldInfo& info = info_.fields[name];
        info.set = [member](Component& c, const FieldValue& v, LoadContext& ctx,
                            std::string& error) {
            return FieldCodec<V>::decode(v, static_cast<T&>(c).*member, ctx, error);
        };
        info.remap = [member](Component& c, const CloneMap& map) {
            FieldRemap<V>::remap(static_cast<T&>(c).*member, map);
        };
        info.show = [member](const Component& c, std::string& out) {
            return FieldText<V>::show(static_cast<const T&>(c).*member, out);
        };
        return *this;
    }

    template <class Base, class... A>
    TypeBuilder& op(const std::string& name, void (Base::*fn)(A...)) {
        OpInfo& info = info_.ops[name];
        info.arity = sizeof...(A);
        info.bind = [fn](const FieldValue& args, LoadContext& ctx,
                         std::string& error) -> std::shared_ptr<const BoundCall> {
            return bind_call(fn, args, ctx, error, std::index_sequence_for<A...>{});
        };
        return *this;
    }

  private:
    template <class Base, class... A, std::size_t... I>
    static std::shared_ptr<const BoundCall> bind_call(void (Base::*fn)(A...),
                                                      const FieldValue& args, LoadContext& ctx,
                                                      std::string& error,
                                                      std::index_sequence<I...>) {
        std::tuple<std::decay_t<A>...> values;
        bool ok = decode_arguments(
            args, sizeof...(A), error, [&](std::size_t i, const FieldValue& arg, std::string& why) {
                bool decoded = false;
                (void)((i == I && (decoded = FieldCodec<std::decay_t<A>>::decode(
                                       arg, std::get<I>(values), ctx, why),
                                   true)) ||
                       ...);
                return decoded;
            });
        if (!ok) return nullptr;
        return std::make_shared<OpCall<T, Base, A...>>(fn, std::move(values));
    }
    TypeInfo& info_;
};

class Registry {
  public:
    // Static type information, filled by registrations before main runs.
    static Registry& global();

    template <class T>
    TypeBuilder<T> type(const std::string& name) {
        TypeInfo& info = types_[name];
        info.name = name;
        info.type = typeid(T);
        // An abstract base is registered only for the operations its
        // subclasses share: a binding to it reaches whichever one the scene
        // holds, and no scene can place it.
        if constexpr (!std::is_abstract_v<T>) {
            info.create = [](Object& o) -> Component& { return o.add<T>(); };
            info.clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        info.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        by_type_[info.type] = &info;
        return TypeBuilder<T>(info);
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(const Component& component) const;
    const TypeInfo* find(const std::type_info& type) const;
    // The name the component's class registered (its class name), which log
    // lines give as the speaker; "an unregistered component" for a class
    // that registered none.
    std::string_view name_of(const Component& component) const;
    const std::map<std::string, TypeInfo>& types() const { return types_; }

  private:
    std::map<std::string, TypeInfo> types_;
    std::map<std::type_index, TypeInfo*> by_type_;
};

}  // namespace lq

#define LQ_REGISTER_CAT2(a, b) a##b
#define LQ_REGISTER_CAT(a, b) LQ_REGISTER_CAT2(a, b)
#define LQ_REGISTER(T)                                                          \
    static void LQ_REGISTER_CAT(lq_register_, T)(::lq::TypeBuilder<T> r);       \
    static const bool LQ_REGISTER_CAT(lq_registered_, T) = [] {                 \
        LQ_REGISTER_CAT(lq_register_, T)(::lq::Registry::global().type<T>(#T)); \
        return true;                                                            \
    }();                                                                        \
    static void LQ_REGISTER_CAT(lq_register_, T)([[maybe_unused]] ::lq::TypeBuilder<T> r)
