#pragma once
// One screen of the game built in code and run the way the game runs it:
// the services the shell's scripts use (a browser that only records, audio
// that only keeps time), a build table whose loads open empty screens, and
// fixed 1/60 s frames. Time is counted from the screen's first frame, the
// one in which its scripts start.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/browser.h"
#include "engine/runtime/engine.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"

namespace shell_test {

constexpr double kFrame = 1.0 / 60;

struct ShellScreen {
    lq::Engine engine;
    lq::RecordingBrowser browser;
    lq::SilentAudio audio{nullptr};
    std::unique_ptr<lq::Scene> building;

    explicit ShellScreen(int build_index)
        : building(std::make_unique<lq::Scene>("built", build_index)) {
        engine.log.set_echo(false);
        engine.provide<lq::Browser>(&browser);
        engine.provide<lq::AudioBackend>(&audio);
        engine.scenes.set_build_table({"0", "1", "2", "3", "4", "5", "6", "7", "8"});
        engine.scenes.set_loader([](int index, const std::string& path) {
            return std::make_unique<lq::Scene>("screen " + path, index);
        });
        GameManager::Instance() = GameManager{};
    }

    lq::Object& add(const std::string& name, lq::Object* parent = nullptr, lq::Vec3 at = {}) {
        lq::Object& o =
            parent ? parent->add_child(std::make_unique<lq::Object>(name)) : building->create(name);
        o.transform().set_local_position(at);
        return o;
    }
    lq::AudioSource& add_sound(const std::string& name, bool loop = false) {
        auto& source = add(name).add<lq::AudioSource>();
        source.clip = name;
        source.loop = loop;
        return source;
    }

    // Opens the built screen and plays its first frame.
    void open() {
        engine.open_scene(std::move(building));
        frame();
    }
    void frame(double dt = kFrame) {
        engine.step(dt);
        engine.end_frame();
    }
    void run_for(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) frame();
    }

    // Plays frames until the engine's clock reads t (seconds since the screen opened).
    void run_until(double t) {
        while (engine.clock.time() + 1e-9 < t) frame();
    }

    int screen() const { return engine.scenes.current_index(); }
    float x(const std::string& name) const {
        return engine.find(name)->transform().local_position().x;
    }
    float y(const std::string& name) const {
        return engine.find(name)->transform().local_position().y;
    }
    long started(const std::string& source) const {
        return std::count(audio.started().begin(), audio.started().end(), source);
    }
};

}  // namespace shell_test
