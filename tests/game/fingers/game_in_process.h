#pragma once
// The game in process, headless, opened on one screen, and one finger on
// it: pressed, moved and lifted in world units, one frame at a time as the
// platform feeds the pointer. What the fast-finger player and its correct
// plays both stand on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/automation/object_query.h"
#include "engine/core/random.h"
#include "engine/platform/app.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "game/shell/GameKeys.h"
#include "tests/engine/platform/run_game.h"

namespace fingers {

using lq::Object;
using lq::Vec2;

class GameInProcess {
  public:
    GameInProcess(int screen, std::uint64_t seed) : screen_(screen) {
        setenv("LACQUER_ASSETS", LACQUER_ASSET_DIR, 0);
        setenv("LACQUER_BUILT_ASSETS", LACQUER_BUILT_ASSET_DIR, 0);
        lq::Options o;
        o.headless = true;
        o.offline = true;
        o.ads = "ready";
        o.data_dir = data_.path();
        o.screenshot_dir = album_folder();
        o.seed = seed;
        o.scene_index = screen;
        rng.seed(seed);
        app_ = std::make_unique<lq::App>(o);
        std::string error;
        // Only free mode's album needs what is drawn; the rest plays faster
        // without drawing.
        const bool pixels = screen == screen::kFreeMode;
        if (!app_->start(pixels, error) || !app_->open_first_scene(error)) ADD_FAILURE() << error;
        engine().store().set_int(store_key::kConsent, 1);
        frames(30);
    }
    virtual ~GameInProcess() = default;
    GameInProcess(const GameInProcess&) = delete;
    GameInProcess& operator=(const GameInProcess&) = delete;

    lq::Engine& engine() { return app_->engine(); }
    int screen() const { return screen_; }
    std::string album_folder() const { return data_.file("album"); }
    lq::Random rng;

    void frame() {
        engine().pointer.feed(engine().camera.world_to_screen(at_), down_);
        app_->run_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    void press(Vec2 where) {
        on_press(where);
        at_ = where;
        down_ = true;
        frame();
    }
    // The held finger glides to `to` over n frames.
    void move(Vec2 to, int n) {
        const Vec2 from = at_;
        for (int k = 1; k <= n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            at_ = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            frame();
        }
    }
    void lift() {
        down_ = false;
        frame();
    }
    void slide_off(Vec2 to) {
        at_ = to;
        frames(2);
    }
    Vec2 finger() const { return at_; }

    // Its middle on screen, where a finger can reach it.
    bool on_screen(const Object& o) {
        const lq::Camera& camera = engine().camera;
        return o.active_in_hierarchy() &&
               camera.in_view(camera.world_to_screen(lq::press_point(o)));
    }
    // A tap on a named object as a player makes it: false, and nothing
    // pressed, when it is missing or out of reach.
    bool tap(const std::string& name) {
        Object* o = engine().find(name);
        return o && tap(*o);
    }
    bool tap(Object& o) {
        if (!on_screen(o)) return false;
        press(lq::press_point(o));
        lift();
        return true;
    }

    template <class T>
    T* find() {
        T* found = nullptr;
        engine().for_each_live_object([&](Object& o) {
            if (!found && o.active_in_hierarchy()) found = o.get<T>();
        });
        return found;
    }

  protected:
    // Told of every press before it is made.
    virtual void on_press(Vec2 where) { (void)where; }

  private:
    int screen_;
    lq::testing::TempFolder data_;
    std::unique_ptr<lq::App> app_;
    Vec2 at_{0, 0};
    bool down_ = false;
};

}  // namespace fingers
