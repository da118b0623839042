#pragma once
// The hand spa as the game ships it: assets/scenes/spa.json loaded at build
// index 4 with the real sprites and sound lengths, audio that only keeps
// time and records what started, and a pointer the test moves in world
// units. Every frame is 1/60 s. Time is counted from the screen's first
// frame, the one in which its scripts start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "game/shell/GameKeys.h"
#include "game/spa/Hand_Spa_Drag.h"
#include "game/spa/Hand_Spa_Script.h"

namespace spa_test {

struct SpaScreen {
    lq::Engine engine;
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::SilentAudio audio{&assets};
    lq::Vec2 pointer{0, 0};
    bool pressed = false;
    std::string held;  // the tool last picked up

    // skip_key: the stored "skip_btn" value the visit starts with.
    explicit SpaScreen(int skip_key = 0) {
        engine.log.set_echo(false);
        engine.random.seed(7);
        engine.provide<lq::AssetLibrary>(&assets);
        engine.provide<lq::AudioBackend>(&audio);
        if (skip_key) engine.store().set_int(store_key::kSkipSpa, skip_key);
        // Only the spa is real; whatever it loads opens as an empty screen.
        engine.scenes.set_build_table({"0", "1", "2", "3", "spa.json", "5", "6", "7", "8"});
        engine.scenes.set_loader([](int index, const std::string& path) {
            return std::make_unique<lq::Scene>(path, index);
        });
        lq::SceneLoadResult loaded =
            lq::load_scene_file(LACQUER_ASSET_DIR "/scenes/spa.json", 4, engine);
        EXPECT_EQ(loaded.error, "");
        if (loaded.scene) engine.open_scene(std::move(loaded.scene));
        frame();
    }

    void frame() {
        engine.pointer.feed(engine.camera.world_to_screen(pointer), pressed);
        engine.step(1.0 / 60);
        engine.end_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
    // Past the opening: the panel is in and the soap bottle can be dragged.
    void open() { seconds(0.8); }

    lq::Object& named(const std::string& name) const {
        lq::Object* o = engine.find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    lq::Vec2 at(const std::string& name) const { return named(name).transform().position().xy(); }
    lq::Vec3 local(const std::string& name) const {
        return named(name).transform().local_position();
    }
    Hand_Spa_Script& script() const { return *named("Spa").get<Hand_Spa_Script>(); }
    lq::SpriteRenderer& sprite(const std::string& name) const {
        return *named(name).get<lq::SpriteRenderer>();
    }
    bool shown(const std::string& name) const {
        return sprite(name).enabled() && named(name).active_in_hierarchy();
    }
    float alpha(const std::string& name) const { return sprite(name).color().a; }
    float scale(const std::string& name) const { return named(name).transform().local_scale().x; }
    bool draggable(const std::string& tool) const {
        return named(tool).get<Hand_Spa_Drag>() != nullptr;
    }
    bool sparkling(const std::string& name) const {
        return named(name).get<lq::ParticleSystem>()->is_playing();
    }
    bool sounding(const std::string& name) const {
        return named(name).get<lq::AudioSource>()->is_playing();
    }
    long started(const std::string& source) const {
        return std::count(audio.started().begin(), audio.started().end(), source);
    }
    long win_sounds() const {
        return std::count_if(audio.started().begin(), audio.started().end(),
                             [](const std::string& s) { return s.rfind("Win_Sound", 0) == 0; });
    }

    // Presses on the tool's reference point, so that the tool's reference
    // point then follows the pointer exactly.
    void pick_up(const std::string& tool) {
        held = tool;
        pointer = at(tool);
        pressed = true;
        frame();
    }
    // Where the held tool works: its "Working_End", or the tool itself.
    lq::Vec2 working_point() const {
        lq::Object& tool = named(held);
        const lq::Object* end = tool.find_child("Working_End");
        return (end ? end : &tool)->transform().position().xy();
    }
    void move_to(lq::Vec2 world, int steps = 1) {
        lq::Vec2 from = pointer;
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            pointer = {from.x + (world.x - from.x) * t, from.y + (world.y - from.y) * t};
            frame();
        }
    }
    void hold(int n) { frames(n); }
    void release() {
        pressed = false;
        frame();
    }
    // Moves the pointer so that the held tool's working end lands on world.
    void move_end_to(lq::Vec2 world, int steps = 1) {
        lq::Vec2 end = working_point();
        move_to({pointer.x + world.x - end.x, pointer.y + world.y - end.y}, steps);
    }
    // Holds the held tool's working end on a mark for n frames.
    void work_on(const std::string& mark, int n) {
        move_end_to(at(mark));
        hold(n - 1);
    }
};

// The six steps, each with enough frames on every mark to finish it and
// then collect its reward (float sums need a frame more than the round
// figures: 101 to grow from 0, 51 to fade from 1).
struct Step {
    const char* tool;
    std::vector<std::string> marks;
    int frames_per_mark;
};
inline const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
        {"Soap_Bottle", {"Hand_Dust1", "Hand_Dust2"}, 102},
        {"Sponge", {"Soap_on_Dust1", "Soap_on_Dust2"}, 102},
        {"Tube", {"Hand_Injury1", "Hand_Injury2"}, 102},
        {"Pimple_Remover", {"Pimple1", "Pimple2"}, 6},
        {"Tissue",
         {"Soap_Bubble1", "Soap_Bubble2", "Injury1_Tube2", "Injury2_Tube2", "Pimple1", "Pimple2"},
         52},
        {"Nail_Cleaner",
         {"Nail1_Crack", "Nail2_Crack", "Nail3_Crack", "Nail4_Crack", "Nail5_Crack"},
         52},
    };
    return table;
}

// Works every mark of a step with its tool and lets go.
inline void play_step(SpaScreen& s, const Step& step) {
    s.pick_up(step.tool);
    for (const std::string& mark : step.marks) s.work_on(mark, step.frames_per_mark);
    s.release();
}
// Plays steps [0, count) from the end of the opening, each followed by its
// transition and its tool's glide to rest.
inline void play_steps(SpaScreen& s, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        play_step(s, steps()[i]);
        s.seconds(0.7);
    }
}

}  // namespace spa_test
