#pragma once
// Non-owning references that turn null when what they point at is gone.
// Everything that can be referenced across the tree (objects, components)
// derives from Trackable; its id is never reused, so a stale Ref can never
// point at a newer object that happens to live at the same address.
// Main thread only (asserted in debug builds); other threads post to the
// engine's MainThreadQueue instead of holding Refs.
#include <cstdint>

namespace lq {

class Trackable {
  public:
    Trackable();
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable();
    std::uint64_t live_id() const { return live_id_; }
    static bool alive(std::uint64_t id);

  protected:
    // Takes a new id and lets the old one die: whatever was kept by the old
    // id (a Ref, a backend's copy) lets go, as if this were a new object.
    void renew();

  private:
    std::uint64_t live_id_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* p) : ptr_(p), id_(p ? p->live_id() : 0) {}
    T* get() const { return id_ && Trackable::alive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

  private:
    T* ptr_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace lq
