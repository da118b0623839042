/*
 * Small null-tolerant helpers over a part's renderer, sound or particles. A part lacking the
 * needed component is treated like a missing one: actions do nothing and tests answer false.
 */
#include "game/spa/SpaParts.h"

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace spa {

void show(lq::Object* part, bool shown) {
    if (!part) return;
    if (auto* renderer = part->get<lq::SpriteRenderer>()) renderer->set_enabled(shown);
}

void set_sorting_order(lq::Object* part, int order) {
    if (!part) return;
    if (auto* renderer = part->get<lq::SpriteRenderer>()) renderer->sorting_order = order;
}

void play_sound(lq::Object* source) {
    if (!source) return;
    if (auto* audio = source->get<lq::AudioSource>()) audio->play();
}

// Can be called every frame: play() is reached only when the sound has stopped.
void keep_sound_playing(lq::Object* source) {
    if (!source) return;
    if (auto* audio = source->get<lq::AudioSource>(); audio && !audio->is_playing()) audio->play();
}

void stop_sound(lq::Object* source) {
    if (!source) return;
    if (auto* audio = source->get<lq::AudioSource>()) audio->stop();
}

void play_particles(lq::Object* system) {
    if (!system) return;
    if (auto* particles = system->get<lq::ParticleSystem>()) particles->play();
}

void stop_particles(lq::Object* system) {
    if (!system) return;
    if (auto* particles = system->get<lq::ParticleSystem>()) particles->stop();
}

// Both axes must reach 1, so a scale of 1 by 0.99 is not grown yet.
bool grown(const lq::Object* part) {
    if (!part) return false;
    lq::Vec3 s = part->transform().local_scale();
    return s.x >= 1 && s.y >= 1;
}

// Tests for zero or below, so a fade step that overshoots still counts as wiped.
bool wiped(const lq::Object* part) {
    if (!part) return false;
    auto* renderer = part->get<lq::SpriteRenderer>();
    return renderer && renderer->color().a <= 0;
}

std::string shown_picture(const lq::Object* part) {
    if (!part) return {};
    auto* renderer = part->get<lq::SpriteRenderer>();
    return renderer ? renderer->sprite_name() : std::string();
}

}  // namespace spa
