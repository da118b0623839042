// The polish surface under a finger: a fast swipe across a 512 x 512 canvas
// as its painting controller feeds it, one segment a frame, drawn as a row
// of 300 stamps of a 64-texel brush or as vector bands. Range 0 picks the
// backend: 0 the GPU (llvmpipe here), 1 the CPU canvas of headless runs.
// The budget of a swipe is 2 ms, a fraction of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bench/polish_canvas.h"
#include "engine/runtime/engine.h"
#include "game/studio/RenderTexturePainter.h"

namespace {

constexpr int kCanvas = 512;
constexpr int kSegments = 8;  // frames of the swipe

struct Surface : bench::PolishCanvas {
    RenderTexturePainter* painter = nullptr;

    Surface(benchmark::State& state, bool vector) : PolishCanvas(state, 64) {
        if (!polish) return;
        // 512 texels over 1.2 units: the canvas fills most of the view's height.
        lq::Object& o = *polish;
        o.transform().set_local_scale({1.2f * 100 / kCanvas, 1.2f * 100 / kCanvas, 1});
        painter = &o.add<RenderTexturePainter>();
        painter->m_canvasWidth = painter->m_canvasHeight = kCanvas;
        painter->paintType = PaintType::DrawLine;
        painter->useVectorGraphic = vector;
        painter->penTex = &tip;
        painter->Init();
    }

    // 300 stamps at the default spacing (0.02 of the brush): 384 texels.
    lq::PointerEvent at(int segment) const {
        float t = static_cast<float>(segment) / kSegments;
        lq::Vec2 texel{64 + 384 * t * 0.8f, 64 + 384 * t * 0.6f};
        lq::Vec3 l{(texel.x - kCanvas / 2.0f) / 100, (kCanvas / 2.0f - texel.y) / 100, 0};
        lq::Vec2 world = painter->object().transform().world_matrix().apply({l.x, l.y});
        return {engine.camera.world_to_screen(world), {world.x, world.y, 0}};
    }

    void swipe() {
        for (int s = 0; s <= kSegments; ++s) painter->Drawing(at(s), false);
        painter->EndDraw();
        if (window) window->finish();
    }
};

void BM_PolishStampSwipe(benchmark::State& state) {
    Surface surface(state, false);
    if (!surface.painter) return;
    surface.swipe();
    for (auto _ : state) surface.swipe();
    state.counters["stamps"] = 300;
}

void BM_PolishBandSwipe(benchmark::State& state) {
    Surface surface(state, true);
    if (!surface.painter) return;
    surface.swipe();
    for (auto _ : state) surface.swipe();
    state.counters["segments"] = kSegments;
}

BENCHMARK(BM_PolishStampSwipe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolishBandSwipe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
