// What saving a picture to the photo album costs, split by thread. The
// spa screen after a second of play, drawn at 1280 x 720 on this machine.
//
//   AlbumCaptureInFrame  what the capturing frame pays on the main thread:
//                        the read-back of the drawn frame and handing it to
//                        the album's worker (the only part that blocks a frame)
//   AlbumEncodePng       encoding that frame as PNG (on the worker)
//   AlbumEncodeAndSave   encoding and writing it into the album folder, as
//                        the worker does for each picture
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/platform/folder_album.h"
#include "engine/platform/picture_file.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/sdl_text_rasterizer.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// A drawn game screen to capture, or the benchmark skipped with the reason.
struct DrawnScreen {
    std::unique_ptr<SdlHeadlessWindow> window;
    Engine engine;
    std::unique_ptr<AssetLibrary> assets;
    std::unique_ptr<SdlTextRasterizer> text;
    std::unique_ptr<SdlRenderer> renderer;

    bool open(benchmark::State& state) {
        std::string why;
        window = SdlHeadlessWindow::open(1280, 720, why);
        if (!window) {
            state.SkipWithError(("no headless renderer: " + why).c_str());
            return false;
        }
        engine.log.set_echo(false);
        engine.camera.set_screen(1280, 720);
        assets =
            std::make_unique<AssetLibrary>(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
        engine.provide<AssetLibrary>(assets.get());
        text = std::make_unique<SdlTextRasterizer>(engine.log);
        if (text->available()) engine.provide<TextRasterizer>(text.get());
        renderer = std::make_unique<SdlRenderer>(window->renderer(), engine.log);
        engine.provide<Offscreen>(&renderer->offscreen());
        SceneLoadResult loaded =
            load_scene_file(std::string(LACQUER_ASSET_DIR) + "/scenes/spa.json", 4, engine);
        if (!loaded.scene) {
            state.SkipWithError(loaded.error.c_str());
            return false;
        }
        engine.open_scene(std::move(loaded.scene));
        for (int i = 0; i < 60; ++i) {
            engine.step(1.0 / 60);
            engine.end_frame();
        }
        renderer->render(engine);
        window->finish();
        return true;
    }
};

std::string bench_folder() {
    return (fs::temp_directory_path() / "lacquer-album-bench").string();
}

void BM_AlbumCaptureInFrame(benchmark::State& state) {
    DrawnScreen screen;
    if (!screen.open(state)) return;
    fs::remove_all(bench_folder());
    {
        FolderAlbum album(bench_folder(), screen.renderer.get(),
                          screen.engine.main_thread_handle());
        for (auto _ : state) {
            album.capture_screen();
            album.frame_drawn();
        }
    }  // the worker finishes the pictures here, outside the timing
    screen.engine.main_thread().run_pending();
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_AlbumCaptureInFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AlbumEncodePng(benchmark::State& state) {
    DrawnScreen screen;
    if (!screen.open(state)) return;
    Image frame;
    screen.renderer->read_frame(frame);
    std::vector<std::uint8_t> png;
    for (auto _ : state) {
        encode_png(frame, png);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kib"] = static_cast<double>(png.size()) / 1024;
}
BENCHMARK(BM_AlbumEncodePng)->Unit(benchmark::kMillisecond);

void BM_AlbumEncodeAndSave(benchmark::State& state) {
    DrawnScreen screen;
    if (!screen.open(state)) return;
    Image frame;
    screen.renderer->read_frame(frame);
    fs::remove_all(bench_folder());
    for (auto _ : state) {
        std::vector<std::uint8_t> png;
        encode_png(frame, png);
        SavedPicture saved = save_picture(bench_folder(), "bench", png);
        if (!saved.saved) state.SkipWithError(saved.reason.c_str());
    }
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_AlbumEncodeAndSave)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace lq

BENCHMARK_MAIN();
