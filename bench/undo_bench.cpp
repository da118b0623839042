// What taking strokes back costs on a nail's polish surface as the scenes
// make it (151 x 292 texels, a 32-texel tip drawn as vector bands): twenty
// strokes of one kind, each kept as a step, and then all twenty taken back.
// Range 0 picks the backend (0 the GPU, llvmpipe here; 1 the CPU canvas of
// headless runs), range 1 the stroke: 0 a dab, 1 a swipe across the nail,
// 2 a coat of eight swipes over the whole of it. The counters give the
// memory the twenty steps hold, against twenty copies of the canvas.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bench/free_mode_scene.h"
#include "bench/polish_canvas.h"
#include "engine/assets/asset_library.h"
#include "engine/runtime/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "game/shell/GetName.h"
#include "game/studio/DesignHistory.h"
#include "game/studio/Free_Mode_Script.h"
#include "game/studio/RenderTexturePainter.h"

namespace {

constexpr int kW = 151, kH = 292, kTip = 32, kSteps = 20;

struct Nail : bench::PolishCanvas {
    RenderTexturePainter* painter = nullptr;

    explicit Nail(benchmark::State& state) : PolishCanvas(state, kTip) {
        if (!polish) return;
        lq::Object& o = *polish;
        painter = &o.add<RenderTexturePainter>();
        painter->m_canvasWidth = kW;
        painter->m_canvasHeight = kH;
        painter->paintType = PaintType::DrawLine;
        painter->penTex = &tip;
        painter->Init();
    }

    lq::PointerEvent at(lq::Vec2 texel) const {
        lq::Vec2 world{(texel.x - kW / 2.0f) / 100, (kH / 2.0f - texel.y) / 100};
        return {engine.camera.world_to_screen(world), {world.x, world.y, 0}};
    }
    void line(float y, float from, float to) {
        painter->ClickDraw(at({from, y}), nullptr, 1, nullptr, nullptr);
        for (int k = 1; k <= 8; ++k) painter->Drawing(at({from + (to - from) * k / 8, y}), false);
    }
    void stroke(int kind, int i) {
        float y = 20.0f + 12.5f * static_cast<float>(i % 20);
        if (kind == 0) {
            painter->ClickDraw(at({75, y}), nullptr, 1, nullptr, nullptr);
        } else if (kind == 1) {
            line(y, 10, 140);
        } else {
            for (int s = 0; s < 8; ++s) {
                line(18.0f + 36 * static_cast<float>(s), 10, 140);
                painter->Drawing(at({10, 18.0f + 36 * static_cast<float>(s + 1)}), false);
            }
        }
        painter->EndDraw();
    }
};

void BM_TwentyStrokesTakenBack(benchmark::State& state) {
    Nail nail(state);
    if (!nail.painter) return;
    const int kind = static_cast<int>(state.range(1));
    std::size_t held = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            nail.painter->penColor({i % 2 ? 1.0f : 0.2f, 0.3f, i % 3 ? 0.4f : 0.9f, 1});
            nail.stroke(kind, i);
        }
        held = nail.painter->undo_steps().bytes();
        for (int i = 0; i < kSteps; ++i) nail.painter->Undo();
        if (nail.window) nail.window->finish();
    }
    state.counters["held_KiB"] = static_cast<double>(held) / 1024;
    state.counters["per_step_KiB"] = static_cast<double>(held) / 1024 / kSteps;
    state.counters["canvas_copies_KiB"] = 20.0 * kW * kH * 4 / 1024;
}

BENCHMARK(BM_TwentyStrokesTakenBack)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"gpu0_cpu1", "stroke"})
    ->Unit(benchmark::kMillisecond);

// Free mode's undo on the shipped scene (CPU canvases): twenty changes of
// the open nail in turn of every kind (a swipe of polish, a polish colour,
// a pattern, its colour, its size, a sticker, the sticker dragged), each
// seen by the history when the finger is up, then all twenty taken back.
// The counters give what the history holds: the strokes' tiles and the
// records of the other steps.
struct FreeNail {
    lq::Engine engine;
    lq::CpuOffscreen cpu;
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::EventSystem events{engine};
    Free_Mode_Script* script = nullptr;
    DesignHistory* history = nullptr;

    explicit FreeNail(benchmark::State& state) {
        engine.log.set_echo(false);
        engine.camera.set_screen(1280, 720);
        engine.provide<lq::AssetLibrary>(&assets);
        engine.provide<lq::Offscreen>(&cpu);
        engine.provide<lq::EventSystem>(&events);
        engine.router.add_layer(&events);
        if (!bench::open_free_mode(engine, state)) return;
        frames(2);
        GetName::clickedCardName = "Main_Finger2";
        script = engine.find_only<Free_Mode_Script>("bench");
        history = engine.find_only<DesignHistory>("bench");
        if (!script || !history) {
            history = nullptr;
            state.SkipWithError("free mode has no undo history");
            return;
        }
        script->fingers_btn();
        frames(90);
    }
    ~FreeNail() { engine.router.remove_layer(&events); }

    void frames(int n, lq::Vec2 at = {0, -2.8f}, bool pressed = false) {
        for (int i = 0; i < n; ++i) {
            engine.pointer.feed(engine.camera.world_to_screen(at), pressed);
            engine.step(1.0 / 60);
            engine.end_frame();
        }
    }
    void press(const std::string& panel, std::size_t j, void (Free_Mode_Script::*op)()) {
        lq::Object* button = engine.find(panel);
        if (panel == "Pattern_Color_Panel") button = button->child(0);
        button = button->child(j);
        // A sticker's slot holds the button that shows it.
        if (panel == "Sticker_Panel") button = button->child(0);
        events.set_selected(button);
        (script->*op)();
    }
    void change(int i) {
        lq::Object& sticker = *script->layer(script->child_no2, rig::kSticker);
        const auto j = static_cast<std::size_t>(i % 10);
        switch (i % 7) {
            case 0:
                frames(1, {-1.3f, -0.8f + 0.1f * static_cast<float>(i % 16)}, true);
                frames(12, {1.3f, -0.8f + 0.1f * static_cast<float>(i % 16)}, true);
                break;
            case 1:
                press("Polish_Panel", j, &Free_Mode_Script::polish_color);
                break;
            case 2:
                press("Pattern_Panel", j, &Free_Mode_Script::pattern_btn);
                break;
            case 3:
                press("Pattern_Color_Panel", j, &Free_Mode_Script::pattern_color_btn);
                break;
            case 4:
                engine.find("Pattern_Slider")
                    ->get<lq::Slider>()
                    ->set_value(0.3f + 0.01f * static_cast<float>(i));
                break;
            case 5:
                press("Sticker_Panel", j, &Free_Mode_Script::sticker_btn);
                break;
            case 6:
                sticker.transform().set_local_position({0.05f * static_cast<float>(i % 3), 0, 0});
        }
        frames(2);
    }
};

void BM_TwentyDesignStepsTakenBack(benchmark::State& state) {
    FreeNail nail(state);
    if (!nail.history) return;
    const int open = nail.script->child_no2;
    std::size_t held = 0, tiles = 0, kept = 0, canvas = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) nail.change(i);
        kept = nail.history->steps(open);
        held = nail.history->bytes();
        auto* surface = nail.script->layer(open, rig::kPolishHolder)
                            ->child(rig::kPolishSurface)
                            ->get<RenderTexturePainter>();
        tiles = surface->undo_steps().bytes();
        if (const lq::RenderTexture* t = surface->renderTexture())
            canvas = static_cast<std::size_t>(t->width()) * t->height() * 4;
        for (int i = 0; i < kSteps; ++i) nail.history->undo();
    }
    state.counters["steps"] = static_cast<double>(kept);
    state.counters["held_KiB"] = static_cast<double>(held) / 1024;
    state.counters["stroke_tiles_KiB"] = static_cast<double>(tiles) / 1024;
    state.counters["other_steps_KiB"] = static_cast<double>(held - tiles) / 1024;
    state.counters["canvas_copies_KiB"] = static_cast<double>(canvas) * kSteps / 1024;
}

BENCHMARK(BM_TwentyDesignStepsTakenBack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
