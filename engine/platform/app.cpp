/*
 * Builds a run and drives it to an exit code. start() assembles the engine, assets, platform,
 * store, words and interface events in an order where later parts lean on earlier ones; a failure
 * comes back as a string that play() or begin_script() prints before giving exit code 1. From
 * there an interactive run loops over frame(), which turns real time into fixed steps, while a
 * script's runner calls back into the App and advances it through step_frame(). Both paths keep
 * one order: poll, step the engine, draw, end the frame, then look for a changed scene.
 */
#include "engine/platform/app.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/core/freed_memory.h"
#include "engine/core/startup_trace.h"
#include "engine/input/back_key.h"
#include "engine/platform/language_choice.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/string_table.h"

namespace lq {

App::App(Options options) : App(std::move(options), make_platform) {}

App::App(Options options, PlatformMaker make_platform)
    : options_(std::move(options)), make_platform_(std::move(make_platform)) {}

// The same relative order the members would go in by themselves, written out so that a startup
// mark can fall after the engine and after the platform.
App::~App() {
    events_.reset();
    engine_.reset();
    startup_mark("engine: closed");
    platform_.reset();
    startup_mark("platform: closed");
}

int App::run() {
    return options_.script.empty() ? play() : play_script();
}

int App::play_script() {
    ScriptOutcome outcome;
    // begin_script() has already printed why it failed, so report() is left to a script that ran.
    if (!begin_script(outcome)) return outcome.exit_code;
    outcome = runner_->play_to_end();
    report(outcome);
    return outcome.exit_code;
}

void App::report(const ScriptOutcome& outcome) const {
    if (!outcome.message.empty())
        std::fprintf(stderr, "%s: %s\n", options_.script.c_str(), outcome.message.c_str());
}

bool App::begin_script(ScriptOutcome& outcome) {
    std::vector<ScriptCommand> script;
    outcome = read_script(options_.script, script);
    if (outcome.exit_code != 0) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return false;
    }
    bool pixels = !options_.headless;
    // A script that waits for a log line may be waiting for a saved
    // picture, which needs drawn frames as much as a screenshot does.
    for (const ScriptCommand& c : script)
        pixels = pixels || c.op == ScriptOp::screenshot || c.op == ScriptOp::await_log;
    std::string error;
    if (!start(pixels, error)) {
        std::fprintf(stderr, "lacquer: %s\n", error.c_str());
        outcome = {1, error};
        return false;
    }
    // Set only once start() has succeeded; from here polls_pointer() keeps the poll off the
    // pointer, unless the platform itself carries the script's input.
    scripted_ = true;
    runner_ = std::make_unique<ScriptRunner>(*this, std::cout);
    runner_->begin(std::move(script));
    return true;
}

bool App::script_frame(ScriptOutcome& outcome) {
    if (runner_->step()) return true;
    outcome = runner_->outcome();
    report(outcome);
    return false;
}

int App::play() {
    std::string error;
    if (!start(!options_.headless, error) || !open_first_scene(error)) {
        std::fprintf(stderr, "lacquer: %s\n", error.c_str());
        return 1;
    }
    while (frame()) {
    }
    return 0;
}

bool App::start(bool pixels, std::string& error) {
    give_back_large_blocks();
    paths_ = resolve_paths(options_.data_dir, options_.screenshot_dir, process_env());
    asset_dirs_ = resolve_asset_dirs(process_env(), installed_asset_dir());
    engine_ = std::make_unique<Engine>();
    Engine& e = *engine_;
    if (options_.seed) e.random.seed(*options_.seed);
    e.camera.set_screen(options_.width, options_.height);
    assets_ = std::make_unique<AssetLibrary>(asset_dirs_.source, asset_dirs_.built, e.log);
    e.provide<AssetLibrary>(assets_.get());
    if (!assets_->layouts_error().empty()) {
        error = assets_->layouts_error();
        return false;
    }

    // Has to be read before the platform's config is put together: first_scene_file() turns the
    // scene index into a path through this table.
    std::string table = asset_dirs_.source + "/scenes/build.json";
    if (!e.scenes.load_build_table(table, e.log)) {
        error = "cannot read the build table " + table;
        return false;
    }
    PlatformConfig config{options_, paths_, asset_dirs_, pixels, first_scene_file()};
    platform_ = make_platform_(config, e, *assets_, error);
    if (!platform_) return false;
    startup_mark("platform: built");
    // The store comes from the platform, so it opens after it, and before the words are chosen,
    // because the language kept under kLanguageKey is one of the inputs.
    e.set_store(platform_->open_store(paths_.store_file(), e.log));
    startup_mark("store: open");
    if (!choose_words(error)) return false;
    platform_->provide_services(e);
    e.provide<Paths>(&paths_);
    events_ = std::make_unique<EventSystem>(e);
    e.router.add_layer(events_.get());
    e.provide<EventSystem>(events_.get());

    e.scenes.set_loader([this](int index, const std::string& path) {
        SceneLoadResult loaded = load_scene_file(path, index, *engine_);
        if (!loaded.error.empty()) engine_->log.line("scenes: " + loaded.error);
        return std::move(loaded.scene);
    });
    e.scenes.set_arrived([this](const std::string& path) { return !assets_->coming(path); });
    return true;
}

bool App::choose_words(std::string& error) {
    Engine& e = *engine_;
    strings_ = std::make_unique<StringTable>();
    const std::string folder = asset_dirs_.source + "/strings";
    std::string unread;
    // A table that cannot be read leaves its language to English; the
    // player still gets every screen.
    if (!strings_->load(folder, unread)) e.log.line(unread);
    std::string language;
    error = choose_language(*strings_, options_.language, e.store().get_string(kLanguageKey),
                            platform_->preferred_languages(), language);
    if (!error.empty()) return false;
    e.provide<StringTable>(strings_.get());
    speak(e, language);
    return true;
}

std::string App::first_scene_file() const {
    // A screen outside the build table (the gallery) is named; it has no build index.
    if (!options_.scene_name.empty())
        return asset_dirs_.source + "/scenes/" + options_.scene_name + ".json";
    return engine_->scenes.path_of(options_.scene_index);
}

bool App::open_first_scene(std::string& error) {
    Engine& e = *engine_;
    startup_mark("scene: loading");
    if (!options_.scene_name.empty()) {
        SceneLoadResult loaded = load_scene_file(first_scene_file(), -1, e);
        if (!loaded.scene) {
            error = loaded.error;
            return false;
        }
        e.open_scene(std::move(loaded.scene));
        startup_mark("scene: open");
        return true;
    }
    // Applying the load at once, instead of leaving it to a frame, lets e.scene() tell below
    // whether a screen opened.
    e.scenes.load(options_.scene_index);
    // A first screen that cannot be built may still have opened the
    // fallback, which tells the player.
    e.apply_pending_load();
    if (e.scene()) {
        startup_mark("scene: open");
        return true;
    }
    // One whose files are on their way opens when they arrive.
    if (e.scenes.pending()) return true;
    error = "cannot open build index " + std::to_string(options_.scene_index) +
            " (the log above says why)";
    return false;
}

bool App::frame() {
    if (platform_->in_background()) {
        // Only the window's events, to learn of the return; the game's clock
        // stands still, and the time away is not owed on return.
        platform_->poll(*engine_, false);
        platform_->draw_held();
        platform_->wait(kBackgroundPoll);
        // Read and thrown away, so that the time spent here is not part of the next reading;
        // otherwise the first frame back could run up to kMostSteps steps at once.
        platform_->frame_seconds();
        fixed_step_.reset();
        return !platform_->quit_requested();
    }
    // At 144 Hz a display frame brings about 6.9 ms and a step falls due at 15 ms (nine tenths of
    // 1/60 s), so the first frame gives no step and waits about 8.1 ms. A frame of 1/30 s gives
    // two: 33.3 ms, then 16.7 ms, are both past 15.
    int steps = fixed_step_.advance(platform_->frame_seconds());
    if (steps == 0) {
        platform_->wait(fixed_step_.until_next());
        return !platform_->quit_requested();
    }
    // Each step takes the input of its moment; only the last one is drawn.
    for (int i = 0; i < steps; ++i) {
        platform_->poll(*engine_, polls_pointer());
        engine_->step(FixedStep::kStep);
        if (i + 1 == steps) draw();
        engine_->end_frame();
        after_scene_change();
    }
    return !platform_->quit_requested();
}

// True in play; under a script only when its input travels through the platform, since then the
// poll is what brings it to the engine.
bool App::polls_pointer() const {
    return !scripted_ || platform_->sends_script_input();
}

void App::feed_pointer(Vec2 screen, bool pressed, float wheel) {
    if (platform_->sends_script_input())
        platform_->send_script_pointer(screen, pressed, wheel);
    else
        ScriptHost::feed_pointer(screen, pressed, wheel);
}

bool App::press_back() {
    if (!platform_->sends_script_input()) return ScriptHost::press_back();
    // Sending through the platform brings no answer back, so whether anything takes the key is
    // found out first; with no taker nothing is sent and the caller gets false.
    if (!top_back_key(*engine_)) return false;
    platform_->send_script_back();
    return true;
}

// Runs exactly one step of the given dt, without fixed_step_ or a wait, so a script's count of
// steps does not depend on the machine's speed, and draws each one.
void App::step_frame(double dt) {
    platform_->poll(*engine_, polls_pointer());
    engine_->step(dt);
    draw();
    engine_->end_frame();
    after_scene_change();
}

void App::draw() {
    platform_->draw(*engine_);
    // What the first frame did not take was read for nothing.
    assets_->end_read_ahead();
}

// The pictures of the screen that closed go with it, so memory holds what
// one screen shows rather than every screen played so far.
void App::after_scene_change() {
    const Scene* open = engine_->scene();
    // Checked after every step, so an unchanged pointer is the usual case. When no scene is open
    // that is remembered too, but the pictures stay until the next scene opens and names what to
    // keep.
    if (open == shown_scene_) return;
    shown_scene_ = open;
    if (open) assets_->keep_only_for(open->name());
}

bool App::quit_requested() const {
    return platform_ && platform_->quit_requested();
}

bool App::save_screenshot(const std::string& path, std::string& error) {
    Renderer* frames = platform_->frames();
    if (!frames) {
        error = platform_->no_frames_reason();
        return false;
    }
    Image image;
    if (!frames->read_frame(image)) {
        error = "the renderer could not read the frame back";
        return false;
    }
    std::error_code ec;
    // A bare file name such as shot.png has an empty parent and needs no folder. A folder that
    // cannot be made is not reported here: ec goes unread, and the write below gives the error.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!write_png(image, path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace lq
