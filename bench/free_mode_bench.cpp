// Frames of free mode at 1280 x 720, update, drawing and presenting all
// counted, on this machine (Mesa's llvmpipe when there is no GPU):
//
//   FreeModeFrame/0   the whole hand at rest, after its opening
//   FreeModeFrame/1   the polish page while a finger paints: the stroke
//                     goes on every frame, the brush follows, the canvas
//                     of the nail is drawn into and shown through its mask
//
// Compare with render_bench's SceneFrame of the other screens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/free_mode_scene.h"
#include "engine/assets/asset_library.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "game/shell/GetName.h"
#include "game/studio/Free_Mode_Script.h"

namespace {

void BM_FreeModeFrame(benchmark::State& state) {
    const bool painting = state.range(0) == 1;
    state.SetLabel(painting ? "polish page, painting" : "whole hand");
    std::string why;
    auto window = lq::SdlHeadlessWindow::open(1280, 720, why);
    if (!window) {
        state.SkipWithError(("no headless renderer: " + why).c_str());
        return;
    }
    lq::Engine engine;
    engine.log.set_echo(false);
    engine.camera.set_screen(1280, 720);
    lq::AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
    engine.provide<lq::AssetLibrary>(&assets);
    lq::SdlTextRasterizer text(engine.log);
    if (text.available()) engine.provide<lq::TextRasterizer>(&text);
    lq::SdlRenderer renderer(window->renderer(), engine.log);
    engine.provide<lq::Offscreen>(&renderer.offscreen());
    lq::EventSystem events(engine);
    engine.provide<lq::EventSystem>(&events);
    engine.router.add_layer(&events);
    if (!bench::open_free_mode(engine, state)) return;
    auto step = [&](lq::Vec2 world, bool pressed) {
        engine.pointer.feed(engine.camera.world_to_screen(world), pressed);
        engine.step(1.0 / 60);
        engine.end_frame();
    };
    for (int i = 0; i < 30; ++i) step({0, -2.8f}, false);
    if (painting) {
        GetName::clickedCardName = "Main_Finger2";
        Free_Mode_Script* script = engine.find_only<Free_Mode_Script>("bench");
        script->fingers_btn();
        for (int i = 0; i < 90; ++i) step({0, -2.8f}, false);
        events.set_selected(engine.find("Polish_Panel")->child(2));
        script->polish_color();
    }
    renderer.render(engine);
    window->finish();
    long frame = 0;
    for (auto _ : state) {
        // Round and round over the zoomed nail, a turn a second.
        float a = static_cast<float>(frame++) * 6.2832f / 60;
        step({0.6f * std::cos(a), 0.55f + 0.9f * std::sin(a)}, painting);
        renderer.render(engine);
        window->present();
        window->finish();
    }
    state.counters["items"] = static_cast<double>(renderer.last_frame_items());
    engine.router.remove_layer(&events);
}

BENCHMARK(BM_FreeModeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
