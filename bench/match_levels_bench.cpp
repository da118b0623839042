// The match level selection, on this machine:
//
//   FirstVisit/0  the frame that opens the screen on a fresh store: twenty
//                 levels drawn, their tiles built and all 644 keys written,
//                 in memory (the generation alone)
//   FirstVisit/1  the same with the SQLite store: the keys made durable in
//                 the frame's one transaction (the disk's sync included)
//   LaterVisit    the same frame when the levels are already stored: the
//                 tiles rebuilt from the store, nothing written
//   ScrollFrame   a frame at 1280 x 720 while a finger drags the list:
//                 update, drawing (twenty tiles of masked nails, cut at
//                 the viewport) and presenting
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "game/shell/GameKeys.h"

namespace {

const char* kScene = LACQUER_ASSET_DIR "/scenes/match_select.json";

struct Screen {
    lq::Engine engine;
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::EventSystem events{engine};

    Screen() {
        engine.log.set_echo(false);
        engine.camera.set_screen(1280, 720);
        engine.provide<lq::AssetLibrary>(&assets);
        engine.provide<lq::EventSystem>(&events);
        engine.router.add_layer(&events);
    }
    ~Screen() { engine.router.remove_layer(&events); }
    bool open(std::string& error) {
        lq::SceneLoadResult loaded = lq::load_scene_file(kScene, screen::kMatchSelection, engine);
        if (!loaded.scene) {
            error = loaded.error;
            return false;
        }
        engine.open_scene(std::move(loaded.scene));
        return true;
    }
    void frame(lq::Vec2 world = {0, 0}, bool pressed = false) {
        engine.pointer.feed(engine.camera.world_to_screen(world), pressed);
        engine.step(1.0 / 60);
        engine.end_frame();
    }
};

std::string store_file(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// later: whether the store already holds the levels; on_disk: SQLite, or
// a store in memory.
void visit(benchmark::State& state, bool later, bool on_disk) {
    std::string file =
        store_file(later ? "lacquer-bench-later.sqlite3" : "lacquer-bench-first.sqlite3");
    std::filesystem::remove(file);
    if (later) {
        Screen first;
        first.engine.set_store(std::make_unique<lq::SqliteStore>(file, first.engine.log));
        std::string error;
        if (!first.open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        first.frame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!later) std::filesystem::remove(file);
        auto screen = std::make_unique<Screen>();
        if (on_disk)
            screen->engine.set_store(std::make_unique<lq::SqliteStore>(file, screen->engine.log));
        std::string error;
        if (!screen->open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        screen->frame();  // the screen's scripts start: levels drawn or restored, then the commit
        state.PauseTiming();
        if (screen->engine.store().get_int(store_key::kLevels) != 20)
            state.SkipWithError("the visit made no levels");
        screen.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
}

void BM_FirstVisit(benchmark::State& state) {
    visit(state, false, state.range(0) == 1);
}
void BM_LaterVisit(benchmark::State& state) {
    visit(state, true, true);
}

void BM_ScrollFrame(benchmark::State& state) {
    std::string why;
    auto window = lq::SdlHeadlessWindow::open(1280, 720, why);
    if (!window) {
        state.SkipWithError(("no headless renderer: " + why).c_str());
        return;
    }
    Screen screen;
    lq::SdlTextRasterizer text(screen.engine.log);
    if (text.available()) screen.engine.provide<lq::TextRasterizer>(&text);
    lq::SdlRenderer renderer(window->renderer(), screen.engine.log);
    screen.engine.provide<lq::Offscreen>(&renderer.offscreen());
    std::string error;
    if (!screen.open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) screen.frame();
    renderer.render(screen.engine);
    window->finish();
    long frame = 0;
    for (auto _ : state) {
        // A finger held on the list, going up and down over a second.
        float t = static_cast<float>(frame++ % 60) / 60;
        float y = t < 0.5f ? -1.5f + 6 * t : 4.5f - 6 * t;
        screen.frame({0, y}, true);
        renderer.render(screen.engine);
        window->present();
        window->finish();
    }
    state.counters["items"] = static_cast<double>(renderer.last_frame_items());
}

// Each visit needs a freshly loaded screen, which is not timed but is slow:
// a fixed number of visits keeps the run short.
BENCHMARK(BM_FirstVisit)->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterVisit)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
