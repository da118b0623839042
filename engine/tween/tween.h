#pragma once
// A tween moves one property of one object from its value when the tween
// starts (after its delay) to a target, over a duration or at a speed. Its
// clock (step) is kept apart from its curve (apply), so the value is a pure
// function of elapsed time.
#include <array>
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace lq {

class Object;
class Component;

enum class Loop { Once, Restart, PingPong };

class Tween {
  public:
    using Value = std::array<float, 4>;
    // Reads the property; false when the target is gone.
    using Getter = std::function<bool(Value&)>;
    using Setter = std::function<void(const Value&)>;

    Tween(Getter get, Setter set, Value target, int dims);

    Tween& duration(float seconds) {
        duration_ = seconds;
        speed_ = 0;
        return *this;
    }
    // Duration = distance / speed, measured when the tween starts.
    Tween& speed(float units_per_second) {
        speed_ = units_per_second;
        return *this;
    }
    Tween& delay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& ease(Ease curve) {
        ease_ = curve;
        return *this;
    }
    Tween& loop(Loop mode) {
        loop_ = mode;
        return *this;
    }
    // Rotations: go the short way round instead of interpolating numbers.
    Tween& shortest_angle() {
        shortest_ = true;
        return *this;
    }
    Tween& on_complete(std::function<void()> fn) {
        on_complete_ = std::move(fn);
        return *this;
    }
    Tween& owner(Object* o);

    // Takes the start value now if there is no delay (called when added).
    void begin();
    // Advances by dt; false once finished or its target is gone.
    bool step(double dt);
    void cancel() { cancelled_ = true; }
    bool targets(const Object* o) const { return owner_.get() == o; }
    float leg_duration() const { return duration_; }

  private:
    void take_start();
    void apply(float t);

    Getter get_;
    Setter set_;
    Value from_{}, to_{};
    int dims_;
    float duration_ = 0.5f;
    float speed_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    Loop loop_ = Loop::Once;
    bool shortest_ = false;
    bool started_ = false;
    bool cancelled_ = false;
    double elapsed_ = 0;
    Ref<Object> owner_;
    std::function<void()> on_complete_;
};

// The ways scripts make tweens; each returns a tween to refine and add.
namespace tween {
Tween move(Object& o, Vec3 world_target);
Tween move_x(Object& o, float world_x);
Tween move_y(Object& o, float world_y);
Tween move_local(Object& o, Vec3 local_target);
Tween move_local_x(Object& o, float x);
Tween move_local_y(Object& o, float y);
Tween scale(Object& o, Vec3 target);
Tween rotate(Object& o, Vec3 world_euler);
Tween rotate_local(Object& o, Vec3 local_euler);
Tween rotate_z(Object& o, float world_z);
Tween rotate_local_z(Object& o, float local_z);
// Fades the alpha of the first coloured component of o (sprite, image, text).
Tween fade(Object& o, float alpha);
Tween color(Component& coloured, Color target);
}  // namespace tween

}  // namespace lq
