// Match play at 1280 x 720 on this machine (Mesa's llvmpipe when there is no
// GPU):
//
//   MatchPlayFrame   a frame of the polish page while a finger paints, the
//                    hint enlarged on screen: update, drawing and present
//   PolishCheck      "Done" on a painted nail: the canvas copied into a
//                    target of its size, read back and every 25th texel
//                    compared (budget: under 2 ms)
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "game/match/Match_Mode_Script.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/GetName.h"
#include "game/studio/Color_Manager.h"

namespace {

// A screen of match play with a real renderer, its thumb's polish page open.
struct MatchPlay {
    std::unique_ptr<lq::SdlHeadlessWindow> window;
    lq::Engine engine;
    std::unique_ptr<lq::AssetLibrary> assets;
    std::unique_ptr<lq::SdlTextRasterizer> text;
    std::unique_ptr<lq::SdlRenderer> renderer;
    std::unique_ptr<lq::EventSystem> events;
    Match_Mode_Script* script = nullptr;
    std::string error;

    MatchPlay() {
        window = lq::SdlHeadlessWindow::open(1280, 720, error);
        if (!window) return;
        engine.log.set_echo(false);
        engine.camera.set_screen(1280, 720);
        assets = std::make_unique<lq::AssetLibrary>(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR,
                                                    engine.log);
        engine.provide<lq::AssetLibrary>(assets.get());
        text = std::make_unique<lq::SdlTextRasterizer>(engine.log);
        if (text->available()) engine.provide<lq::TextRasterizer>(text.get());
        renderer = std::make_unique<lq::SdlRenderer>(window->renderer(), engine.log);
        engine.provide<lq::Offscreen>(&renderer->offscreen());
        events = std::make_unique<lq::EventSystem>(engine);
        engine.provide<lq::EventSystem>(events.get());
        engine.router.add_layer(events.get());
        GameManager g;
        g.mode = design_mode::kMatch;
        g.current_level = "Level 1";
        g.current_level_name = "Level0";
        g.hand_color = "hand-1";
        g.nail_design = "nail-round-thumb";
        g.finger2_nail_color = color_text({1, 105 / 255.f, 180 / 255.f, 1});
        g.finger2_pattern = "pattern-dots";
        g.finger2_sticker = "sticker-heart";
        GameManager::Instance() = g;
        lq::SceneLoadResult loaded =
            lq::load_scene_file(LACQUER_ASSET_DIR "/scenes/match.json", screen::kMatchPlay, engine);
        if (!loaded.scene) {
            error = loaded.error;
            return;
        }
        engine.open_scene(std::move(loaded.scene));
        for (int i = 0; i < 10; ++i) step({0, -2.8f}, false);
        script = engine.find_only<Match_Mode_Script>("bench");
        GetName::clickedCardName = "Main_Finger2";
        script->fingers_btn();
        for (int i = 0; i < 150; ++i) step({0, -2.8f}, false);
        events->set_selected(engine.find("Polish_Panel")->child(1));
        script->polish_color();
        script->big_size_big();  // the hint stays large while the finger paints
    }
    ~MatchPlay() {
        if (events) engine.router.remove_layer(events.get());
    }
    void step(lq::Vec2 world, bool pressed) {
        engine.pointer.feed(engine.camera.world_to_screen(world), pressed);
        engine.step(1.0 / 60);
        engine.end_frame();
    }
};

void BM_MatchPlayFrame(benchmark::State& state) {
    MatchPlay m;
    if (!m.script) {
        state.SkipWithError(("no match play screen: " + m.error).c_str());
        return;
    }
    long frame = 0;
    for (auto _ : state) {
        float a = static_cast<float>(frame++) * 6.2832f / 60;
        m.step({0.6f * std::cos(a), 0.55f + 0.9f * std::sin(a)}, true);
        m.renderer->render(m.engine);
        m.window->present();
        m.window->finish();
    }
    state.counters["items"] = static_cast<double>(m.renderer->last_frame_items());
}

void BM_PolishCheck(benchmark::State& state) {
    MatchPlay m;
    if (!m.script) {
        state.SkipWithError(("no match play screen: " + m.error).c_str());
        return;
    }
    // An unpainted nail: every press reads the canvas back and scans it
    // through without reaching the count, the most a press can cost.
    for (auto _ : state) {
        m.script->done_btn();
        benchmark::DoNotOptimize(m.script->pixels.data());
    }
    state.counters["texels"] = static_cast<double>(m.script->pixels.size());
}

BENCHMARK(BM_MatchPlayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolishCheck)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
