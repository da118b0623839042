#pragma once
// A small sprite emitter for sparkles, confetti, dust and bubbles: a burst
// or a steady stream of particles with a lifetime, speed, spread, gravity,
// and size and colour over their life.
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lq {

class ParticleSystem : public Component, public Drawable {
  public:
    // What one emitter may ask for. A scene may write more; the emitter
    // keeps to these and says so once in the log, naming its object.
    static constexpr int kMaxBurst = 1000;
    static constexpr float kMaxRate = 1000;
    static constexpr std::size_t kMaxLive = 4000;

    std::vector<const Sprite*> sprites;  // one is picked per particle
    bool looping = false;                // steady stream while playing
    float rate = 20;                     // particles per second when looping
    int burst = 20;                      // particles at play()
    float duration = 1.0f;               // seconds of emission when looping is false and rate > 0
    float lifetime = 1.0f;
    float lifetime_spread = 0.3f;  // +- fraction
    float speed = 2.0f;
    float speed_spread = 0.5f;  // +- fraction
    float direction = 90;       // degrees, 90 = up
    float spread = 360;         // cone width in degrees
    Vec2 gravity{0, -2};
    Vec2 emit_box{0, 0};  // emission area around the object
    float size_start = 0.3f;
    float size_end = 0.0f;
    float spin = 0;                           // degrees per second, random sign
    std::vector<Color> colors{{1, 1, 1, 1}};  // a start colour is picked per particle
    float fade_out = 0.3f;                    // last fraction of life fading to transparent
    int sorting_layer = 0;
    int sorting_order = 50;
    bool play_on_awake = false;

    void play();
    void stop();
    bool is_playing() const;
    std::size_t live_particles() const { return particles_.size(); }

    void awake() override;
    void update() override;
    void collect(DrawList& list) const override;
    bool draw_order(int& layer, int& order) const override {
        (void)layer;
        (void)order;
        return false;
    }

  private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, rotation, spin;
        Color color;
        const Sprite* sprite;
    };
    void emit(int count);
    void keep_in_bounds();
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emit_time_ = 0;
    float emit_carry_ = 0;
    bool told_bounds_ = false;
};

}  // namespace lq
