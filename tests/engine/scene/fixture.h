#pragma once
// A running engine with an empty live scene, for tests that build objects
// in code and step frames.
#include <memory>

#include "engine/runtime/engine.h"

namespace lq::testing {

struct EngineFixture {
    Engine engine;
    Scene* scene;

    EngineFixture() {
        engine.log.set_echo(false);
        engine.open_scene(std::make_unique<Scene>("test", 0));
        scene = engine.scene();
    }
    void frame(double dt = 1.0 / 60) {
        engine.step(dt);
        engine.end_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace lq::testing
