#pragma once
// What both design screens' tests stand on: the shipped scene file opened at
// its build index with the real sprites, the event system plugged in as the
// platform does it, audio that only records what started and a browser that
// only records. Loads from here open empty screens. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/automation/object_query.h"
#include "engine/platform/browser.h"
#include "engine/runtime/engine.h"
#include "engine/ui/event_system.h"

namespace studio_test {

inline const char* const kNailNames[] = {"Main_Thumb", "Main_Finger1", "Main_Finger2",
                                         "Main_Finger3", "Main_Finger4"};

struct DesignScreen {
    lq::Engine engine;
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::SilentAudio audio{&assets};
    lq::RecordingBrowser browser;
    lq::EventSystem events{engine};
    lq::Vec2 pointer{0, 0};
    bool pressed = false;

    DesignScreen() {
        engine.log.set_echo(false);
        engine.random.seed(7);
        engine.provide<lq::AssetLibrary>(&assets);
        engine.provide<lq::AudioBackend>(&audio);
        engine.provide<lq::Browser>(&browser);
        engine.provide<lq::EventSystem>(&events);
        engine.router.add_layer(&events);
    }
    ~DesignScreen() { engine.router.remove_layer(&events); }
    DesignScreen(const DesignScreen&) = delete;
    DesignScreen& operator=(const DesignScreen&) = delete;

    // Opens assets/scenes/`file` as build index `index` and plays its first frame.
    void open(const std::string& file, int index) {
        std::vector<std::string> table(9, "");
        for (int i = 0; i < 9; ++i) table[static_cast<std::size_t>(i)] = std::to_string(i);
        table[static_cast<std::size_t>(index)] = file;
        engine.scenes.set_build_table(table);
        engine.scenes.set_loader(
            [](int i, const std::string& path) { return std::make_unique<lq::Scene>(path, i); });
        lq::SceneLoadResult loaded =
            lq::load_scene_file(std::string(LACQUER_ASSET_DIR "/scenes/") + file, index, engine);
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
    double now() const { return engine.clock.time(); }

    lq::Object& named(const std::string& name) const {
        lq::Object* o = engine.find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    long started(const std::string& source) const {
        return std::count(audio.started().begin(), audio.started().end(), source);
    }

    // A press on one frame and the release on the next, at the object's centre.
    void tap(lq::Object& o) {
        pointer = lq::press_point(o);
        pressed = true;
        frame();
        pressed = false;
        frame();
    }
    void tap(const std::string& name) { tap(named(name)); }
};

}  // namespace studio_test
