/*
 * Simulates short-lived sprites in world space and turns them into draw items. play() emits the
 * burst and opens emission; update() ages, moves and removes what is in particles_, then adds what
 * the rate calls for while emitting_ is set; collect() only reads the result. The object's
 * position is read at emission alone, so particles in flight do not follow it. Ending emission
 * leaves them to live out their time, which needs update() to keep running.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"

namespace lq {

void ParticleSystem::awake() {
    if (play_on_awake) play();
}

// Fields are written by scene files and scripts alike, so they are checked
// where they take effect: an emitter asked for millions of particles would
// take the memory, and a rate beyond an int's range overflows the count.
void ParticleSystem::keep_in_bounds() {
    std::string changed;
    if (burst > kMaxBurst) {
        changed += " burst " + std::to_string(burst) + " to " + std::to_string(kMaxBurst) + ";";
        burst = kMaxBurst;
    }
    // Written as a negation so that a NaN rate, which fails every comparison, is replaced by
    // kMaxRate too.
    if (!(rate <= kMaxRate)) {
        changed += " rate " + std::to_string(rate) + " to " + std::to_string(kMaxRate) + ";";
        rate = kMaxRate;
    }
    // The fields are already lowered here, so the flag silences only repeated messages, not later
    // corrections.
    if (changed.empty() || told_bounds_) return;
    told_bounds_ = true;
    // Drops the last entry's semicolon; a rate of 5000 reads "lowered rate 5000.000000 to
    // 1000.000000".
    changed.pop_back();
    engine().log.line("particles: " + object().path() + ": more than an emitter may ask for;" +
                      " lowered" + changed);
}

void ParticleSystem::play() {
    keep_in_bounds();
    emitting_ = true;
    // A restart resets the timer and the carried fraction but keeps particles still in flight, so
    // the burst adds to them.
    emit_time_ = 0;
    emit_carry_ = 0;
    if (burst > 0) emit(burst);
}

void ParticleSystem::stop() {
    emitting_ = false;
}

bool ParticleSystem::is_playing() const {
    return emitting_ || !particles_.empty();
}

void ParticleSystem::emit(int count) {
    if (!object().live()) return;
    Random& random = engine().random;
    Vec3 origin = object().transform().position();
    // Cuts the request to the room left under kMaxLive: with 3990 live, a request for 20 yields
    // 10. The inner min keeps the unsigned subtraction from wrapping.
    count = static_cast<int>(
        std::min<std::size_t>(count, kMaxLive - std::min(kMaxLive, particles_.size())));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = {origin.x + random.range(-emit_box.x / 2, emit_box.x / 2),
                      origin.y + random.range(-emit_box.y / 2, emit_box.y / 2)};
        float angle = radians(direction + random.range(-spread / 2, spread / 2));
        float v = speed * (1 + random.range(-speed_spread, speed_spread));
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.age = 0;
        // The floor keeps life above zero, since collect() divides by it. A lifetime of 1 with a
        // spread of 0.3 gives 0.7 to 1.3 seconds.
        p.life = std::max(0.05f, lifetime * (1 + random.range(-lifetime_spread, lifetime_spread)));
        p.rotation = random.range(0, 360);
        p.spin = spin * (random.below(2) ? 1 : -1);
        p.color = colors.empty() ? Color{} : colors[random.below(static_cast<int>(colors.size()))];
        // Without a sprite the particle is never drawn, yet it still counts towards kMaxLive and
        // is_playing().
        p.sprite =
            sprites.empty() ? nullptr : sprites[random.below(static_cast<int>(sprites.size()))];
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    float dt = static_cast<float>(engine().clock.dt());
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Erasing before emission frees room under kMaxLive for this frame's new particles, and keeps
    // age below life for collect().
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    emit_time_ += dt;
    keep_in_bounds();
    if (rate > 0) {
        // Carries the fraction between frames: at rate 20 and dt 0.02 it grows 0.4, 0.8, 1.2, then
        // one particle is emitted and 0.2 remains. The cap keeps the cast to int in range after a
        // very long frame.
        emit_carry_ = std::min(emit_carry_ + rate * dt, static_cast<float>(kMaxLive));
        int n = static_cast<int>(emit_carry_);
        emit_carry_ -= static_cast<float>(n);
        emit(n);
    }
    // A burst without a stream stops emitting at once; a timed stream stops
    // after its duration unless it loops.
    if (rate <= 0 || (!looping && emit_time_ >= duration)) emitting_ = false;
}

void ParticleSystem::collect(DrawList& list) const {
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        float size = lerp(size_start, size_end, t);
        if (size <= 0 || !p.sprite) continue;
        Color c = p.color;
        // Scales the particle's own alpha down to zero over the last part of life: with fade_out
        // 0.3, t = 0.85 gives 0.15 / 0.3, half the alpha.
        if (fade_out > 0 && t > 1 - fade_out) c.a *= (1 - t) / fade_out;
        float aspect =
            p.sprite->height_units() > 0 ? p.sprite->width_units() / p.sprite->height_units() : 1;
        // size is the height and the width follows the sprite's proportions, so size 0.3 with a
        // sprite twice as wide as tall gives 0.6 by 0.3.
        Rect local{{-size * aspect / 2, -size / 2}, {size * aspect / 2, size / 2}};
        Affine2 m = Affine2::translate(p.position) * Affine2::rotate(p.rotation);
        DrawItem item;
        item.texture = p.sprite->texture;
        item.vertices = DrawList::quad(m, local, p.sprite->uv_rect(), c);
        item.layer = sorting_layer;
        item.order = sorting_order;
        list.add(std::move(item));
    }
}

LQ_REGISTER(ParticleSystem) {
    r.field("sprites", &ParticleSystem::sprites)
        .field("looping", &ParticleSystem::looping)
        .field("rate", &ParticleSystem::rate)
        .field("burst", &ParticleSystem::burst)
        .field("duration", &ParticleSystem::duration)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("lifetime_spread", &ParticleSystem::lifetime_spread)
        .field("speed", &ParticleSystem::speed)
        .field("speed_spread", &ParticleSystem::speed_spread)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("emit_box", &ParticleSystem::emit_box)
        .field("size_start", &ParticleSystem::size_start)
        .field("size_end", &ParticleSystem::size_end)
        .field("spin", &ParticleSystem::spin)
        .field("colors", &ParticleSystem::colors)
        .field("fade_out", &ParticleSystem::fade_out)
        .field("sorting_layer", &ParticleSystem::sorting_layer)
        .field("sorting_order", &ParticleSystem::sorting_order)
        .field("play_on_awake", &ParticleSystem::play_on_awake)
        .op("play", &ParticleSystem::play)
        .op("stop", &ParticleSystem::stop);
}

}  // namespace lq
