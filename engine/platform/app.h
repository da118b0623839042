#pragma once
// The game as a program: one App owns the engine, the asset library and the
// platform (every backend, built by the platform's factory), and runs
// frames, interactively or under an automation script.
//
// One frame (frame()): the platform polls (window events, the pointer),
// engine.step(dt) runs the work posted from other threads, input, update,
// sequences and tweens, the platform draws (and the photo album reads the
// frame back) and presents, engine.end_frame(). The desktop loop calls
// frame() until it returns false; a browser build calls it from
// emscripten_set_main_loop instead.
#include <memory>
#include <string>

#include "engine/automation/script_host.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"

namespace lq {

class AssetLibrary;
class Engine;
class EventSystem;
class Platform;

class App final : public ScriptHost {
  public:
    explicit App(Options options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Plays until the window closes, or plays the script; the exit code.
    int run();

    // Builds everything but opens no scene. `pixels`: headless runs draw
    // only when asked (a script that takes screenshots). False with why not.
    bool start(bool pixels, std::string& error);
    // One frame at the platform's pace; false once the player has closed
    // the window (nothing more to run).
    bool frame();

    Engine& engine() override { return *engine_; }
    bool open_first_scene(std::string& error) override;
    void run_frame() override { step_frame(1.0 / 60.0); }
    bool save_screenshot(const std::string& path, std::string& error) override;
    bool quit_requested() const override;

    const Paths& paths() const { return paths_; }

  private:
    int play_script();
    int play();
    void step_frame(double dt);

    Options options_;
    Paths paths_;
    AssetDirs asset_dirs_;
    bool scripted_ = false;
    // Torn down from the bottom up: the interface events (a layer of the
    // engine's router) first, then the engine, whose objects still talk to
    // the platform's services while they are destroyed, then the platform,
    // whose sound reads the asset library, then the library.
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EventSystem> events_;
};

}  // namespace lq
