#pragma once
// What a clone made of what: every object and component of the original
// subtree paired with its copy. References that pointed inside the original
// are turned to the copy through it; references that point anywhere else
// are left alone, so a copied button bound to a scene-wide script still
// reaches that script.
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace lq {

class CloneMap {
  public:
    void add(const Trackable& original, Trackable& copy) { copies_[&original] = &copy; }
    Trackable* copy_of(const Trackable* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    template <class T>
    void remap(Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return;
        if (Trackable* copy = copy_of(static_cast<const Trackable*>(target)))
            ref = Ref<T>(static_cast<T*>(copy));
    }

  private:
    std::unordered_map<const Trackable*, Trackable*> copies_;
};

// How a field's value follows a clone. Plain values need nothing; a type
// that holds references specialises this next to its FieldCodec.
template <class T, class Enable = void>
struct FieldRemap {
    static void remap(T&, const CloneMap&) {}
};

template <class T>
struct FieldRemap<Ref<T>> {
    static void remap(Ref<T>& ref, const CloneMap& map) { map.remap(ref); }
};

template <class T>
struct FieldRemap<std::vector<T>> {
    static void remap(std::vector<T>& list, const CloneMap& map) {
        for (T& item : list) FieldRemap<T>::remap(item, map);
    }
};

}  // namespace lq
