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
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emit_time_ = 0;
    float emit_carry_ = 0;
};

}  // namespace lq
