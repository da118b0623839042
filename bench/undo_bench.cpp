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

#include "bench/polish_canvas.h"
#include "engine/runtime/engine.h"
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

}  // namespace

BENCHMARK_MAIN();
