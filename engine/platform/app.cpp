#include "engine/platform/app.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/automation/script_runner.h"
#include "engine/input/back_key.h"
#include "engine/platform/folder_album.h"
#include "engine/platform/on_demand_renderer.h"
#include "engine/platform/sdl/sdl_browser.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/scene/engine.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sdl_text_rasterizer.h"

namespace lq {

App::App(Options options) : options_(std::move(options)), reachability_(!options_.offline) {}

App::~App() {
    // Scene objects still talk to the services while they are destroyed
    // (a sound stops, a text frees its picture), so the engine goes first.
    events_.reset();
    engine_.reset();
    album_.reset();
    on_demand_.reset();
    renderer_.reset();
    cpu_offscreen_.reset();
    text_.reset();
    audio_.reset();
    browser_.reset();
    assets_.reset();
    headless_window_.reset();
    window_.reset();
}

int App::run() {
    return options_.script.empty() ? play() : play_script();
}

int App::play_script() {
    std::vector<ScriptCommand> script;
    ScriptOutcome read = read_script(options_.script, script);
    if (read.exit_code != 0) {
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return read.exit_code;
    }
    bool pixels = !options_.headless;
    for (const ScriptCommand& c : script) pixels = pixels || c.op == ScriptOp::screenshot;
    std::string error;
    if (!start(pixels, error)) {
        std::fprintf(stderr, "lacquer: %s\n", error.c_str());
        return 1;
    }
    scripted_ = true;
    ScriptOutcome outcome = ScriptRunner(*this, std::cout).run(script);
    if (!outcome.message.empty())
        std::fprintf(stderr, "%s: %s\n", options_.script.c_str(), outcome.message.c_str());
    return outcome.exit_code;
}

int App::play() {
    std::string error;
    if (!start(!options_.headless, error) || !open_first_scene(error)) {
        std::fprintf(stderr, "lacquer: %s\n", error.c_str());
        return 1;
    }
    while (!quit_) frame(window_ ? window_->frame_seconds() : 1.0 / 60.0);
    return 0;
}

bool App::start(bool pixels, std::string& error) {
    paths_ = resolve_paths(options_.data_dir, options_.screenshot_dir, process_env());
    asset_dirs_ = resolve_asset_dirs(process_env());
    engine_ = std::make_unique<Engine>();
    if (options_.seed) engine_->random.seed(*options_.seed);
    engine_->set_store(std::make_unique<SqliteStore>(paths_.store_file(), engine_->log));
    assets_ = std::make_unique<AssetLibrary>(asset_dirs_.source, asset_dirs_.built, engine_->log);
    engine_->provide<AssetLibrary>(assets_.get());
    open_display(pixels);
    if (!options_.headless && !renderer_) {
        error = no_renderer_reason_;
        return false;
    }
    start_services();

    std::string table = asset_dirs_.source + "/scenes/build.json";
    if (!engine_->scenes.load_build_table(table, engine_->log)) {
        error = "cannot read the build table " + table;
        return false;
    }
    engine_->scenes.set_loader([this](int index, const std::string& path) {
        SceneLoadResult loaded = load_scene_file(path, index, *engine_);
        if (!loaded.error.empty()) engine_->log.line("scenes: " + loaded.error);
        return std::move(loaded.scene);
    });
    return true;
}

void App::open_display(bool pixels) {
    engine_->camera.set_screen(options_.width, options_.height);
    SDL_Renderer* sdl = nullptr;
    std::string why = "this headless run draws nothing (only scripts with a screenshot line draw)";
    if (!options_.headless) {
        WindowSettings settings;
        settings.width = options_.width;
        settings.height = options_.height;
        settings.icon_png = asset_dirs_.built + "/sprites/Icon.png";
        window_ = SdlWindow::open(settings, why);
        if (window_) sdl = window_->renderer();
    } else if (pixels) {
        headless_window_ = SdlHeadlessWindow::open(options_.width, options_.height, why);
        if (headless_window_) sdl = headless_window_->renderer();
    }
    if (!sdl) {
        no_renderer_reason_ = why;
        if (pixels) engine_->log.line("app: nothing can be drawn: " + why);
        cpu_offscreen_ = std::make_unique<CpuOffscreen>();
        engine_->provide<Offscreen>(cpu_offscreen_.get());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl, engine_->log);
    if (options_.headless) {
        on_demand_ = std::make_unique<OnDemandRenderer>(*renderer_, *engine_);
        engine_->provide<Renderer>(on_demand_.get());
    } else {
        engine_->provide<Renderer>(renderer_.get());
    }
    engine_->provide<Offscreen>(&renderer_->offscreen());
}

void App::start_services() {
    Engine& e = *engine_;
    if (options_.headless)
        audio_ = std::make_unique<SilentAudio>(assets_.get());
    else
        audio_ = std::make_unique<SdlMixerAudio>(assets_.get(), e.log);
    e.provide<AudioBackend>(audio_.get());

    text_ = std::make_unique<SdlTextRasterizer>(e.log);
    e.provide<TextRasterizer>(text_.get());

    events_ = std::make_unique<EventSystem>(e);
    e.router.add_layer(events_.get());
    e.provide<EventSystem>(events_.get());

    if (options_.headless)
        browser_ = std::make_unique<RecordingBrowser>();
    else
        browser_ = std::make_unique<SdlBrowser>(e.log);
    e.provide<Browser>(browser_.get());
    album_ = std::make_unique<FolderAlbum>(paths_.album_dir, e.service<Renderer>(),
                                           e.main_thread_handle(), no_renderer_reason_);
    e.provide<PhotoAlbum>(album_.get());
    e.provide<Reachability>(&reachability_);
    e.provide<Paths>(&paths_);
}

bool App::open_first_scene(std::string& error) {
    Engine& e = *engine_;
    if (!options_.scene_name.empty()) {
        // A screen outside the build table (the gallery); it has no build index.
        std::string path = asset_dirs_.source + "/scenes/" + options_.scene_name + ".json";
        SceneLoadResult loaded = load_scene_file(path, -1, e);
        if (!loaded.scene) {
            error = loaded.error;
            return false;
        }
        e.open_scene(std::move(loaded.scene));
        return true;
    }
    e.scenes.load(options_.scene_index);
    if (e.apply_pending_load()) return true;
    error = "cannot open build index " + std::to_string(options_.scene_index) +
            " (the log above says why)";
    return false;
}

void App::poll_window() {
    WindowEvents events = window_->poll(pointer_);
    quit_ = quit_ || events.quit;
    int w = 0, h = 0;
    window_->drawable_size(w, h);
    engine_->camera.set_screen(w, h);
    window_->set_cursor_visible(engine_->pointer.cursor_visible());
    // Under a script the player's hands stay off the game, so runs repeat.
    if (scripted_) return;
    PointerSample s = pointer_.sample();
    engine_->pointer.feed(s.screen, s.pressed);
    if (events.back) press_back_key(*engine_);
}

void App::frame(double dt) {
    if (window_) poll_window();
    engine_->step(dt);
    if (window_) {
        renderer_->render(*engine_);
        album_->frame_drawn();
        window_->present();
    } else {
        if (on_demand_) {
            // The screen about to be replaced can no longer be drawn late.
            if (engine_->scenes.pending())
                on_demand_->render(*engine_);
            else
                on_demand_->invalidate();
        }
        album_->frame_drawn();  // an on-demand renderer draws now if asked to
    }
    engine_->end_frame();
}

bool App::save_screenshot(const std::string& path, std::string& error) {
    if (!renderer_) {
        error = no_renderer_reason_;
        return false;
    }
    Image image;
    if (!engine_->service<Renderer>()->read_frame(image)) {
        error = "the renderer could not read the frame back";
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!write_png(image, path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace lq
