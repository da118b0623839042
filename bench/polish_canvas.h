#pragma once
// A polish surface of the painting benchmarks, on the backend that range 0
// picks: 0 the GPU (llvmpipe here), 1 the CPU canvas of headless runs. The
// benchmark sets the painter's fields on `polish` and calls Init itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"

namespace bench {

// A hard round tip: full alpha inside, a rim of one texel.
inline lq::Texture round_tip(int size) {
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

struct PolishCanvas {
    lq::Engine engine;
    lq::CpuOffscreen cpu;
    std::unique_ptr<lq::SdlHeadlessWindow> window;
    std::unique_ptr<lq::SdlRenderer> renderer;
    lq::Texture tip;
    lq::Object* polish = nullptr;

    PolishCanvas(benchmark::State& state, int tip_size) : tip(round_tip(tip_size)) {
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
        polish = &engine.scene()->create("Polish");
    }
};

}  // namespace bench
