// What a frame of drawing costs on this machine (Mesa's llvmpipe when there
// is no GPU), at the two screen sizes the game meets most, and what the
// painting surface costs: a fast brush swipe and the read-back of its canvas.
//
//   FrameEmpty      a frame with nothing in it: clearing, the copy to the
//                   window and the wait, what every changed frame pays
//   FrameCollect    gathering and sorting what the objects draw
//   Frame/draw      collecting, drawing all of it and waiting until it is drawn
//   Frame/present   the same, then presenting
//   Frame/read      the same, then reading the frame back (a screenshot)
//   SceneFrame      a frame of one of the game's own screens after a step of
//                   play, drawn and waited for: /N/0 draws what changed,
//                   /N/1 ("whole") everything, as every frame once did
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/frame_collector.h"
#include "engine/render/render_texture.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/text.h"

namespace lq {
namespace {

// A headless window to draw into, or the benchmark skipped with the reason.
std::unique_ptr<SdlHeadlessWindow> open_window(benchmark::State& state, int w, int h) {
    std::string why;
    auto window = SdlHeadlessWindow::open(w, h, why);
    if (!window) state.SkipWithError(("no headless renderer: " + why).c_str());
    return window;
}

Texture square_texture(int size, Color c) {
    Texture t;
    t.name = "square " + std::to_string(size);
    t.width = t.height = size;
    t.pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < t.pixels.size(); i += 4) {
        float r =
            static_cast<float>(i / 4 % size) / size;  // a gradient, so it is not all one colour
        t.pixels[i] = static_cast<std::uint8_t>(c.r * 255 * r);
        t.pixels[i + 1] = static_cast<std::uint8_t>(c.g * 255);
        t.pixels[i + 2] = static_cast<std::uint8_t>(c.b * 255);
        t.pixels[i + 3] = 255;
    }
    return t;
}

// A round tip: full in the middle, fading to clear at its rim.
Texture brush_tip(int size) {
    Texture t;
    t.width = t.height = size;
    t.pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
            float a =
                std::clamp((1 - std::sqrt(dx * dx + dy * dy) / (size / 2.0f)) * 3, 0.0f, 1.0f);
            std::uint8_t v = static_cast<std::uint8_t>(a * 255);
            std::uint8_t* p = t.pixels.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return t;
}

Sprite sprite_of(const Texture& t) {
    Sprite s;
    s.name = t.name;
    s.texture = &t;
    s.region = {{0, 0}, {static_cast<float>(t.width), static_cast<float>(t.height)}};
    return s;
}

// The busiest screens hold about this much: a background over the whole
// view, 150 sprites of mixed sizes (the art is drawn at 180 pixels per unit,
// for 1080p), ten layers clipped by five nail masks, twenty interface texts.
class BusyScreen {
  public:
    explicit BusyScreen(int width, int height) {
        engine_.log.set_echo(false);
        engine_.provide<AssetLibrary>(&assets_);
        if (text_.available()) engine_.provide<TextRasterizer>(&text_);
        engine_.camera.set_screen(width, height);
        engine_.open_scene(std::make_unique<Scene>("bench", 0));
        const int sizes[] = {32, 64, 128, 192, 320};
        for (int i = 0; i < 5; ++i)
            textures_.push_back(square_texture(sizes[i], {0.2f * i, 0.5f, 1 - 0.2f * i, 1}));
        textures_.push_back(square_texture(1080, {0.9f, 0.8f, 0.85f, 1}));
        for (const Texture& t : textures_) sprites_.push_back(sprite_of(t));
        Scene& scene = *engine_.scene();
        Object& backdrop = scene.create("Backdrop");
        backdrop.transform().set_local_scale({16.0f / 9, 1, 1});
        backdrop.add<SpriteRenderer>().sprite = &sprites_.back();
        for (int i = 0; i < 150; ++i) {
            Object& o = scene.create("Sprite" + std::to_string(i));
            o.transform().set_local_position(
                {engine_.random.range(-5.0f, 5.0f), engine_.random.range(-3.0f, 3.0f), 0});
            o.transform().set_local_rotation({0, 0, engine_.random.range(0.0f, 360.0f)});
            auto& r = o.add<SpriteRenderer>();
            r.sprite = &sprites_[i % 5];
            r.sorting_order = i % 7;
        }
        for (int m = 0; m < 5; ++m) {  // nails of 128 pixels with 192-pixel layers
            Object& nail = scene.create("Nail" + std::to_string(m));
            nail.transform().set_local_position({-4.0f + 2 * m, 1, 0});
            nail.transform().set_local_rotation({0, 0, 10.0f * m});
            nail.add<SpriteMask>().sprite = &sprites_[2];
            for (int layer = 0; layer < 2; ++layer) {
                Object& o = nail.add_child(std::make_unique<Object>("Layer"));
                o.transform().set_local_rotation({0, 0, 30.0f * layer});
                auto& r = o.add<SpriteRenderer>();
                r.sprite = &sprites_[3];
                r.sorting_order = 10 + layer;
                r.mask_interaction = MaskInteraction::VisibleInsideMask;
                r.mask = Ref<Object>(&nail);
            }
        }
        Object& canvas = scene.create("Canvas");
        canvas.add<Canvas>();
        for (int i = 0; i < 20; ++i) {
            Object& o = canvas.add_child(std::make_unique<Object>("Text" + std::to_string(i)));
            o.transform().set_local_position({-500.0f + 250 * (i % 5), -300.0f + 150 * (i / 5), 0});
            o.add<Text>().text = "Level " + std::to_string(i + 1);
        }
        engine_.step(1.0 / 60);
    }
    Engine& engine() { return engine_; }
    AssetLibrary& assets() { return assets_; }

  private:
    Engine engine_;
    AssetLibrary assets_{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine_.log};
    SdlTextRasterizer text_{engine_.log};
    std::vector<Texture> textures_;
    std::vector<Sprite> sprites_;
};

enum class Until { Drawn, Presented, ReadBack };

void frame(benchmark::State& state, Until until) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto window = open_window(state, w, h);
    if (!window) return;
    BusyScreen screen(w, h);
    SdlRenderer renderer(window->renderer(), screen.engine().log);
    Image image;
    renderer.render(screen.engine());  // uploads and text rendering happen once, before timing
    window->finish();
    for (auto _ : state) {
        renderer.redraw_all();  // the busy screen stands still: draw it whole each time
        renderer.render(screen.engine());
        if (until == Until::Presented) window->present();
        if (until == Until::ReadBack) renderer.read_frame(image);
        window->finish();
    }
}

void BM_FrameCollect(benchmark::State& state) {
    BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DrawList list;
    for (auto _ : state) {
        collect_frame(screen.engine(), list);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}

void BM_FrameDraw(benchmark::State& state) {
    frame(state, Until::Drawn);
}
void BM_FramePresent(benchmark::State& state) {
    frame(state, Until::Presented);
}
void BM_FrameRead(benchmark::State& state) {
    frame(state, Until::ReadBack);
}

void BM_FrameEmpty(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto window = open_window(state, w, h);
    if (!window) return;
    Engine engine;
    engine.camera.set_screen(w, h);
    AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
    SdlRenderer renderer(window->renderer(), engine.log);
    for (auto _ : state) {
        renderer.redraw_all();
        renderer.render(engine);
        window->finish();
    }
}

BENCHMARK(BM_FrameEmpty)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCollect)->Args({1280, 720})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDraw)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePresent)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRead)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The game's own screens as they stand, after a second of play.
const char* const kScenes[] = {"menu", "spa", "selection", "gallery"};

void BM_SceneFrame(benchmark::State& state) {
    const char* name = kScenes[state.range(0)];
    bool whole = state.range(1) == 1;
    state.SetLabel(std::string(name) + (whole ? ", whole" : ""));
    auto window = open_window(state, 1280, 720);
    if (!window) return;
    Engine engine;
    engine.log.set_echo(false);
    engine.camera.set_screen(1280, 720);
    AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
    engine.provide<AssetLibrary>(&assets);
    SdlTextRasterizer text(engine.log);
    if (text.available()) engine.provide<TextRasterizer>(&text);
    SdlRenderer renderer(window->renderer(), engine.log);
    engine.provide<Offscreen>(&renderer.offscreen());
    SceneLoadResult loaded =
        load_scene_file(std::string(LACQUER_ASSET_DIR) + "/scenes/" + name + ".json", 0, engine);
    if (!loaded.scene) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    engine.open_scene(std::move(loaded.scene));
    for (int i = 0; i < 60; ++i) {
        engine.step(1.0 / 60);
        engine.end_frame();
    }
    renderer.render(engine);
    window->finish();
    std::size_t drawn = 0;
    for (auto _ : state) {
        engine.step(1.0 / 60);
        engine.end_frame();
        if (whole) renderer.redraw_all();
        renderer.render(engine);
        window->finish();
        drawn += renderer.last_frame_drawn();
    }
    state.counters["items"] = static_cast<double>(renderer.last_frame_items());
    state.counters["drawn"] =
        static_cast<double>(drawn) / static_cast<double>(std::max<long>(state.iterations(), 1));
}

BENCHMARK(BM_SceneFrame)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// A fast swipe: 300 stamps of a 64-pixel brush across a 512 x 512 canvas.
void swipe(RenderTexture& canvas, const Texture& tip, const Material& pen) {
    for (int i = 0; i < 300; ++i) {
        float x = 32 + i * 1.5f, y = 64 + i;
        canvas.draw_texture({{x - 32, y - 32}, {x + 32, y + 32}}, tip, pen);
    }
}

Material pen_material() {
    Material pen;
    pen.color = {0.9f, 0.2f, 0.4f, 1};
    return pen;
}

// On the GPU, or (range 0 = 1) on the CPU canvas.
void painting(benchmark::State& state, bool read_back) {
    bool cpu = state.range(0) == 1;
    std::unique_ptr<SdlHeadlessWindow> window;
    Log log;
    log.set_echo(false);
    AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, log);
    std::unique_ptr<SdlRenderer> renderer;
    CpuOffscreen cpu_offscreen;
    Offscreen* offscreen = &cpu_offscreen;
    if (!cpu) {
        window = open_window(state, 64, 64);
        if (!window) return;
        renderer = std::make_unique<SdlRenderer>(window->renderer(), log);
        offscreen = &renderer->offscreen();
    }
    state.SetLabel(cpu ? "cpu" : window->driver());
    Texture tip = brush_tip(64);
    Material pen = pen_material();
    RenderTexture canvas(*offscreen, 512, 512);
    swipe(canvas, tip, pen);
    std::vector<std::uint8_t> rgba;
    canvas.read_pixels(rgba);
    for (auto _ : state) {
        if (read_back) {
            canvas.read_pixels(rgba);
            benchmark::DoNotOptimize(rgba.data());
        } else {
            swipe(canvas, tip, pen);
            if (window) window->finish();
        }
    }
}

void BM_BrushSwipe(benchmark::State& state) {
    painting(state, false);
}
void BM_CanvasReadBack(benchmark::State& state) {
    painting(state, true);
}

BENCHMARK(BM_BrushSwipe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasReadBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq

BENCHMARK_MAIN();
