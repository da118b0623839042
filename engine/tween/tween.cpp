/*
 * Animates a property through a getter and a setter: Tween keeps the clock, and the builder
 * functions supply closures that read and write one object. begin() reads the start value at once
 * when there is no delay; otherwise the first step() past the delay does. Each later step() turns
 * elapsed time into a leg and a progress, which apply() eases and writes. Speed and the short way
 * round depend on the start value, so take_start() settles them before the first write. A failed
 * read ends the tween without calling on_complete_.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/scene/object.h"

namespace lq {

Tween::Tween(Getter get, Setter set, Value target, int dims)
    : get_(std::move(get)), set_(std::move(set)), to_(target), dims_(dims) {}

Tween& Tween::owner(Object* o) {
    owner_ = Ref<Object>(o);
    return *this;
}

void Tween::begin() {
    if (delay_ <= 0) take_start();
}

// Rewrites to_ and duration_ from the start value; step() calls it only when begin() has not. A
// failed read cancels the tween.
void Tween::take_start() {
    started_ = true;
    if (!get_(from_)) {
        cancelled_ = true;
        return;
    }
    // fmod drops whole turns, so one correction is enough: from 10 to 350, d is 340, then -20, and
    // to_ becomes -10.
    if (shortest_) {
        for (int i = 0; i < dims_; ++i) {
            float d = std::fmod(to_[i] - from_[i], 360.0f);
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            to_[i] = from_[i] + d;
        }
    }
    // Must follow the angle step so that the distance is the short one: 20 degrees at speed 40
    // takes 0.5 seconds, where 340 would take 8.5.
    if (speed_ > 0) {
        float sq = 0;
        for (int i = 0; i < dims_; ++i) sq += (to_[i] - from_[i]) * (to_[i] - from_[i]);
        duration_ = std::sqrt(sq) / speed_;
    }
}

// Both ends bypass the interpolation, so the last write is exactly the target. Starting from a
// copy of from_ keeps entries beyond dims_ at their start values.
void Tween::apply(float t) {
    float e = lq::ease(ease_, t);
    Value v = from_;
    for (int i = 0; i < dims_; ++i)
        v[i] = t >= 1 ? to_[i] : t <= 0 ? from_[i] : lerp(from_[i], to_[i], e);
    set_(v);
}

bool Tween::step(double dt) {
    if (cancelled_) return false;
    // Checked before the delay, so a tween whose target goes while it waits ends right then.
    Value probe;
    if (!get_(probe)) return false;  // the target is gone
    elapsed_ += dt;
    if (elapsed_ + 1e-9 < delay_) return true;
    if (!started_) take_start();
    if (cancelled_) return false;
    // Time past the delay counts: with a delay of 0.5 and 0.6 elapsed, the first write is already
    // 0.1 seconds in.
    double active = elapsed_ - delay_;
    // Keeps the division below from dividing by zero. A speed tween already at its target has
    // duration 0 and ends here, even when it loops.
    if (duration_ <= 0) {
        apply(1);
        if (on_complete_) on_complete_();
        return false;
    }
    double legs = active / duration_;
    if (loop_ == Loop::Once) {
        if (legs + 1e-6 >= 1) {
            apply(1);
            if (on_complete_) on_complete_();
            return false;
        }
        apply(static_cast<float>(legs));
        return true;
    }
    // Snap to a leg's end when within float noise of it, so each leg takes
    // exactly its duration and lands exactly on its end value.
    double whole = std::floor(legs + 1e-6);
    double within = legs - whole;
    // Rounding up can make this negative: legs of 1.9999995 gives whole 2.
    if (within < 0) within = 0;
    bool at_boundary = within < 1e-6 * (1 + whole);
    long leg = static_cast<long>(whole);
    if (loop_ == Loop::Restart) {
        apply(at_boundary ? 1.0f : static_cast<float>(within));
    } else {
        // Even legs run to the target, odd legs back: legs of 1.25 is leg 1 at 0.25, so
        // apply(0.75). At the turn t is 0, which on leg 1 becomes apply(1), the target itself.
        bool forward = (leg % 2) == 0;
        float t = at_boundary ? 0.0f : static_cast<float>(within);
        apply(forward ? t : 1 - t);
    }
    return true;
}

namespace tween {
namespace {
using V = Tween::Value;

// The closures hold a Ref and look the object up on every call, so a null or destroyed object
// makes the getter fail and ends the tween. The fourth entry is filler and stays 0.
Tween vec_tween(Object& o, Vec3 target, int dims, std::function<Vec3(Object&)> read,
                std::function<void(Object&, Vec3)> write) {
    Ref<Object> ref(&o);
    Tween t(
        [ref, read](V& v) {
            Object* obj = ref.get();
            if (!obj || obj->destroyed()) return false;
            Vec3 p = read(*obj);
            v = {p.x, p.y, p.z, 0};
            return true;
        },
        [ref, write](const V& v) {
            if (Object* obj = ref.get()) write(*obj, {v[0], v[1], v[2]});
        },
        V{target.x, target.y, target.z, 0}, dims);
    t.owner(&o);
    return t;
}

// The same scheme for one number in entry 0; with one dimension, speed measures distance along
// that axis alone.
Tween axis_tween(Object& o, float target, std::function<float(Object&)> read,
                 std::function<void(Object&, float)> write) {
    Ref<Object> ref(&o);
    Tween t(
        [ref, read](V& v) {
            Object* obj = ref.get();
            if (!obj || obj->destroyed()) return false;
            v = {read(*obj), 0, 0, 0};
            return true;
        },
        [ref, write](const V& v) {
            if (Object* obj = ref.get()) write(*obj, v[0]);
        },
        V{target, 0, 0, 0}, 1);
    t.owner(&o);
    return t;
}

Vec3 world_pos(Object& o) {
    return o.transform().position();
}
Vec3 local_pos(Object& o) {
    return o.transform().local_position();
}
}  // namespace

Tween move(Object& o, Vec3 target) {
    return vec_tween(o, target, 3, world_pos,
                     [](Object& x, Vec3 v) { x.transform().set_position(v); });
}
// The setter reads the position again on each write and replaces only x, so a move_y running on
// the same object keeps its progress.
Tween move_x(Object& o, float x) {
    return axis_tween(
        o, x, [](Object& a) { return world_pos(a).x; },
        [](Object& a, float v) {
            Vec3 p = world_pos(a);
            a.transform().set_position({v, p.y, p.z});
        });
}
Tween move_y(Object& o, float y) {
    return axis_tween(
        o, y, [](Object& a) { return world_pos(a).y; },
        [](Object& a, float v) {
            Vec3 p = world_pos(a);
            a.transform().set_position({p.x, v, p.z});
        });
}
Tween move_local(Object& o, Vec3 target) {
    return vec_tween(o, target, 3, local_pos,
                     [](Object& x, Vec3 v) { x.transform().set_local_position(v); });
}
Tween move_local_x(Object& o, float x) {
    return axis_tween(
        o, x, [](Object& a) { return local_pos(a).x; },
        [](Object& a, float v) {
            Vec3 p = local_pos(a);
            a.transform().set_local_position({v, p.y, p.z});
        });
}
Tween move_local_y(Object& o, float y) {
    return axis_tween(
        o, y, [](Object& a) { return local_pos(a).y; },
        [](Object& a, float v) {
            Vec3 p = local_pos(a);
            a.transform().set_local_position({p.x, v, p.z});
        });
}
Tween scale(Object& o, Vec3 target) {
    return vec_tween(
        o, target, 3, [](Object& a) { return a.transform().local_scale(); },
        [](Object& a, Vec3 v) { a.transform().set_local_scale(v); });
}
Tween rotate(Object& o, Vec3 euler) {
    return vec_tween(
        o, euler, 3, [](Object& a) { return a.transform().rotation(); },
        [](Object& a, Vec3 v) { a.transform().set_rotation(v); });
}
Tween rotate_local(Object& o, Vec3 euler) {
    return vec_tween(
        o, euler, 3, [](Object& a) { return a.transform().local_rotation(); },
        [](Object& a, Vec3 v) { a.transform().set_local_rotation(v); });
}
// Like move_x, this writes back the other two angles as they are at that moment.
Tween rotate_z(Object& o, float z) {
    return axis_tween(
        o, z, [](Object& a) { return a.transform().rotation().z; },
        [](Object& a, float v) {
            Vec3 r = a.transform().rotation();
            a.transform().set_rotation({r.x, r.y, v});
        });
}
Tween rotate_local_z(Object& o, float z) {
    return axis_tween(
        o, z, [](Object& a) { return a.transform().local_rotation().z; },
        [](Object& a, float v) {
            Vec3 r = a.transform().local_rotation();
            a.transform().set_local_rotation({r.x, r.y, v});
        });
}

// A component that is gone, destroyed or not Colored gives null, which makes the getter fail. The
// cast is repeated on each call because only the Ref is kept.
Tween color(Component& c, Color target) {
    Ref<Component> ref(&c);
    auto colored = [ref]() -> Colored* {
        Component* comp = ref.get();
        return comp && !comp->destroyed() ? dynamic_cast<Colored*>(comp) : nullptr;
    };
    Tween t(
        [colored](V& v) {
            Colored* k = colored();
            if (!k) return false;
            Color col = k->color();
            v = {col.r, col.g, col.b, col.a};
            return true;
        },
        [colored](const V& v) {
            if (Colored* k = colored()) k->set_color({v[0], v[1], v[2], v[3]});
        },
        V{target.r, target.g, target.b, target.a}, 4);
    // Owned by the component's object, so targets() matches that object.
    t.owner(&c.object());
    return t;
}

// Takes the first live Colored component and leaves later ones alone. Its red, green and blue at
// the time of this call become part of the target, with only alpha replaced.
Tween fade(Object& o, float alpha) {
    for (auto& c : o.components())
        if (auto* k = dynamic_cast<Colored*>(c.get()); k && !c->destroyed()) {
            Color target = k->color();
            target.a = alpha;
            return color(*c, target);
        }
    // Nothing to fade: a tween that ends at once without effect.
    return Tween([](V&) { return false; }, [](const V&) {}, V{}, 0);
}

}  // namespace tween
}  // namespace lq
