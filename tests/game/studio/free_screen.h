#pragma once
// Free mode as the game ships it: assets/scenes/free.json at build index 8
// with the real sprites, the event system plugged in as the platform does
// it, audio that only records what started and a browser that only records.
// Loads from here open empty screens. Frames are 1/60 s; time counts from
// the screen's first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/automation/object_query.h"
#include "engine/platform/browser.h"
#include "engine/platform/photo_album.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "game/shell/GameManager.h"
#include "game/studio/Free_Mode_Script.h"

namespace studio_test {

inline const char* const kNailNames[] = {"Main_Thumb", "Main_Finger1", "Main_Finger2",
                                         "Main_Finger3", "Main_Finger4"};

struct FreeScreen {
    lq::Engine engine;
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::SilentAudio audio{&assets};
    lq::RecordingBrowser browser;
    lq::EventSystem events{engine};
    lq::Vec2 pointer{0, 0};
    bool pressed = false;

    // album, offscreen: the photo album and the offscreen drawing the run
    // offers, if any (without offscreen drawing the polish surfaces have no
    // canvas).
    explicit FreeScreen(lq::PhotoAlbum* album = nullptr, lq::Offscreen* offscreen = nullptr) {
        engine.log.set_echo(false);
        if (album) engine.provide<lq::PhotoAlbum>(album);
        if (offscreen) engine.provide<lq::Offscreen>(offscreen);
        engine.random.seed(7);
        engine.provide<lq::AssetLibrary>(&assets);
        engine.provide<lq::AudioBackend>(&audio);
        engine.provide<lq::Browser>(&browser);
        engine.provide<lq::EventSystem>(&events);
        engine.router.add_layer(&events);
        GameManager::Instance() = GameManager{};
        GameManager::Instance().mode = "Free";
        engine.scenes.set_build_table({"0", "1", "2", "3", "4", "5", "6", "7", "free.json"});
        engine.scenes.set_loader([](int index, const std::string& path) {
            return std::make_unique<lq::Scene>(path, index);
        });
        lq::SceneLoadResult loaded =
            lq::load_scene_file(LACQUER_ASSET_DIR "/scenes/free.json", 8, engine);
        EXPECT_EQ(loaded.error, "");
        if (loaded.scene) engine.open_scene(std::move(loaded.scene));
        frame();
    }
    ~FreeScreen() { engine.router.remove_layer(&events); }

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
    Free_Mode_Script& script() const { return *named("Free_Mode").get<Free_Mode_Script>(); }
    lq::Object& nail(int i) const { return *named("Main_Hand").child(static_cast<std::size_t>(i)); }
    lq::Object& layer(int i, int child) const {
        return *nail(i).child(static_cast<std::size_t>(child));
    }
    lq::SpriteRenderer& sprite(lq::Object& o) const { return *o.get<lq::SpriteRenderer>(); }
    lq::SpriteRenderer& sprite(const std::string& name) const { return sprite(named(name)); }
    std::string sprite_name(lq::Object& o) const { return sprite(o).sprite_name(); }
    bool shown(const std::string& name) const {
        return sprite(name).enabled() && named(name).active_in_hierarchy();
    }
    lq::Vec3 local(const std::string& name) const {
        return named(name).transform().local_position();
    }
    long started(const std::string& source) const {
        return std::count(audio.started().begin(), audio.started().end(), source);
    }
    long button_sounds() const {
        return std::count_if(audio.started().begin(), audio.started().end(),
                             [](const std::string& s) { return s.rfind("Button_Sound", 0) == 0; });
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
    // Taps the nail and waits until its polish page is open.
    void open_nail(int i) {
        tap(kNailNames[i]);
        seconds(1.2);
    }
    void back_to_hand() {
        tap("Hand_Back_Button");
        seconds(1.0);
    }
    // Opens every nail once, then goes on to the final screen.
    void to_final_screen() {
        for (int i = 0; i < 5; ++i) {
            open_nail(i);
            back_to_hand();
        }
        tap("Next");
        seconds(1.0);
    }
};

}  // namespace studio_test
