#pragma once
// The game as a program: one App owns the engine, the asset library and the
// platform (every backend, built by the platform's factory), and runs
// frames, interactively or under an automation script.
//
// One step of 1/60 s: the platform polls (window events, the pointer),
// engine.step(dt) runs the work posted from other threads, input, update,
// sequences and tweens, the platform draws (and the photo album reads the
// frame back) and presents, engine.end_frame(). A display frame (frame())
// runs the steps that fell due and draws the last; the desktop loop calls
// it until it returns false; a browser build calls it from
// emscripten_set_main_loop instead.
#include <functional>
#include <memory>
#include <string>

#include "engine/automation/script_host.h"
#include "engine/automation/script_runner.h"
#include "engine/platform/fixed_step.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"

namespace lq {

class AssetLibrary;
class Engine;
class EventSystem;
class Platform;
class Scene;
class StringTable;
struct PlatformConfig;

// Builds the run's platform (make_platform unless a test stands in for it).
using PlatformMaker = std::function<std::unique_ptr<Platform>(const PlatformConfig&, Engine&,
                                                              AssetLibrary&, std::string& error)>;

class App final : public ScriptHost {
  public:
    explicit App(Options options);
    App(Options options, PlatformMaker make_platform);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Plays until the window closes, or plays the script; the exit code.
    int run();

    // The script of the options, for a host that calls each frame itself (a
    // web page): reads it and starts the run, false with why not (the exit
    // code in `outcome`); then script_frame() plays one frame of it at a
    // time, false once it is over, with its outcome.
    bool begin_script(ScriptOutcome& outcome);
    bool script_frame(ScriptOutcome& outcome);
    // The script waits for a log line that other work is to write.
    bool script_awaits_log() const { return runner_ && runner_->awaiting_log(); }

    // Builds everything but opens no scene. `pixels`: headless runs draw
    // only when asked (a script that takes screenshots). False with why not.
    bool start(bool pixels, std::string& error);
    // One display frame: the fixed steps of game time that fell due (see
    // FixedStep), drawn once, or a wait when none did; nothing while the
    // window is in the background. False once the player has closed the
    // window (nothing more to run).
    bool frame();

    Engine& engine() override { return *engine_; }
    bool open_first_scene(std::string& error) override;
    void feed_pointer(Vec2 screen, bool pressed, float wheel) override;
    bool press_back() override;
    void run_frame() override { step_frame(1.0 / 60.0); }
    bool save_screenshot(const std::string& path, std::string& error) override;
    bool quit_requested() const override;

    const Paths& paths() const { return paths_; }

  private:
    int play_script();
    // The script's failure, if it failed, on the standard error.
    void report(const ScriptOutcome& outcome) const;
    int play();
    void step_frame(double dt);
    // Whether the platform's poll takes the pointer this frame.
    bool polls_pointer() const;
    void draw();
    void after_scene_change();
    // Reads the string tables and sets the run's language.
    bool choose_words(std::string& error);
    // The scene file the run opens first.
    std::string first_scene_file() const;

    // How often a window in the background looks for its return.
    static constexpr double kBackgroundPoll = 0.1;

    Options options_;
    PlatformMaker make_platform_;
    FixedStep fixed_step_;
    Paths paths_;
    AssetDirs asset_dirs_;
    bool scripted_ = false;
    // The scene open after the last frame; only compared, never followed.
    const Scene* shown_scene_ = nullptr;
    // Torn down from the bottom up: the interface events (a layer of the
    // engine's router) first, then the engine, whose objects still talk to
    // the platform's services while they are destroyed, then the platform,
    // whose sound reads the asset library, then the library.
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<StringTable> strings_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<ScriptRunner> runner_;  // a script's run, begun
};

}  // namespace lq
