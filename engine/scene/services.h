#pragma once
// The services the platform plugs into the engine (assets, audio, renderer,
// browser, album, ...): one typed slot per service type, numbered the first
// time the type is asked for. A slot holds exactly the type it was made
// for, so what is provided as a Browser is only ever read as a Browser.
// The engine owns none of them; whoever provides one keeps it alive while
// the engine runs, or provides null before it goes.
#include <cstddef>
#include <memory>
#include <vector>

namespace lq {

class Services {
  public:
    template <class S>
    void provide(S* service) {
        std::size_t id = id_of<S>();
        if (slots_.size() <= id) slots_.resize(id + 1);
        if (!slots_[id]) slots_[id] = std::make_unique<Slot<S>>();
        static_cast<Slot<S>&>(*slots_[id]).service = service;
    }
    template <class S>
    S* get() const {
        std::size_t id = id_of<S>();
        if (id >= slots_.size() || !slots_[id]) return nullptr;
        return static_cast<const Slot<S>&>(*slots_[id]).service;
    }

  private:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class S>
    struct Slot : SlotBase {
        S* service = nullptr;
    };
    static std::size_t next_id();
    template <class S>
    static std::size_t id_of() {
        static const std::size_t id = next_id();
        return id;
    }

    std::vector<std::unique_ptr<SlotBase>> slots_;
};

}  // namespace lq
