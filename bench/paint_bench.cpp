// The polish surface under a finger: a fast swipe across a 512 x 512 canvas
// as its painting controller feeds it, one segment a frame, drawn as a row
// of 300 stamps of a 64-texel brush or as vector bands. Range 0 picks the
// backend: 0 the GPU (llvmpipe here), 1 the CPU canvas of headless runs.
// The budget of a swipe is 2 ms, a fraction of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "game/studio/RenderTexturePainter.h"

namespace {

constexpr int kCanvas = 512;
constexpr int kSegments = 8;  // frames of the swipe

// A hard round tip: full alpha inside, a rim of one texel.
lq::Texture hard_tip(int size) {
    lq::Texture t;
    t.width = t.height = size;
    t.pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = size / 2.0f, dx = x + 0.5f - r, dy = y + 0.5f - r;
            float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t v = static_cast<std::uint8_t>(a * 255 + 0.5f);
            std::uint8_t* p = t.pixels.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return t;
}

struct Surface {
    lq::Engine engine;
    lq::CpuOffscreen cpu;
    std::unique_ptr<lq::SdlHeadlessWindow> window;
    std::unique_ptr<lq::SdlRenderer> renderer;
    lq::Texture tip = hard_tip(64);
    RenderTexturePainter* painter = nullptr;

    Surface(benchmark::State& state, bool vector) {
        engine.log.set_echo(false);
        engine.camera.set_screen(1280, 720);
        lq::Offscreen* offscreen = &cpu;
        if (state.range(0) == 0) {
            std::string why;
            window = lq::SdlHeadlessWindow::open(64, 64, why);
            if (!window) {
                state.SkipWithError(("no headless renderer: " + why).c_str());
                return;
            }
            renderer = std::make_unique<lq::SdlRenderer>(window->renderer(), engine.log);
            offscreen = &renderer->offscreen();
        }
        state.SetLabel(window ? window->driver() : "cpu");
        engine.provide<lq::Offscreen>(offscreen);
        engine.open_scene(std::make_unique<lq::Scene>("bench", 0));
        // 512 texels over 1.2 units: the canvas fills most of the view's height.
        lq::Object& o = engine.scene()->create("Polish");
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
