// What each screen's art weighs, and which of its pictures are larger than
// they are drawn. Each screen is opened headless at 1920x1080 and played for
// three seconds; every picture a frame draws (or clips by, as a mask)
// counts once, with the most screen pixels per texel any frame gave it.
//
//   pictures     how many sprite files the screen drew
//   decoded_MiB  their pixels in memory (RGBA8), what the screen uploads
//   file_KiB     their PNG files on disk
//   oversized    pictures never drawn at 90 % of their pixels or more
//                (those shown only at a vanishing size, waiting to pop
//                up, are not judged)
//   unseen_MiB   of decoded_MiB, the pixels no frame showed (a picture
//                drawn at half its size in each direction shows a quarter)
//
// The label names the screen and its most oversized pictures with the share
// of their pixels shown. Enlargements that wait for a player's touch (the
// studio's zoom on a nail, the hint enlarged) are not played here: the
// nails and their layers are drawn for the zoom and show as oversized.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/frame_collector.h"
#include "engine/render/sprite_mask.h"
#include "engine/runtime/engine.h"

namespace lq {
namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kFrames = 180;

struct Seen {
    int width = 0, height = 0;
    float most_pixels_per_texel = 0;  // 0: only ever drawn degenerate
};

// Screen pixels per texel along the texture's u and v through one
// triangle; the larger of the two (what the sharper direction needs).
float pixels_per_texel(const Vertex& a, const Vertex& b, const Vertex& c, const Texture& texture,
                       float pixels_per_unit) {
    float du1 = b.uv.x - a.uv.x, dv1 = b.uv.y - a.uv.y;
    float du2 = c.uv.x - a.uv.x, dv2 = c.uv.y - a.uv.y;
    float det = du1 * dv2 - du2 * dv1;
    if (std::fabs(det) < 1e-9f) return 0;
    Vec2 p1 = b.position - a.position, p2 = c.position - a.position;
    Vec2 along_u = (p1 * dv2 - p2 * dv1) * (1 / det);
    Vec2 along_v = (p2 * du1 - p1 * du2) * (1 / det);
    float u = std::hypot(along_u.x, along_u.y) * pixels_per_unit / texture.width;
    float v = std::hypot(along_v.x, along_v.y) * pixels_per_unit / texture.height;
    return std::max(u, v);
}

void note(std::map<std::string, Seen>& seen, const Texture* texture,
          const std::vector<Vertex>& triangles, float pixels_per_unit) {
    // Pictures read from a sprite file; not render targets, text or solid colour.
    if (!texture || !texture->reread || texture->render_target) return;
    Seen& s = seen[texture->name];
    s.width = texture->width;
    s.height = texture->height;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        s.most_pixels_per_texel = std::max(
            s.most_pixels_per_texel, pixels_per_texel(triangles[i], triangles[i + 1],
                                                      triangles[i + 2], *texture, pixels_per_unit));
}

const char* const kScreens[] = {"title",     "consent",      "menu",  "loading", "spa",
                                "selection", "match_select", "match", "free"};

constexpr int kScreenCount = static_cast<int>(sizeof(kScreens) / sizeof(kScreens[0]));

// Plays one screen, adding what it drew to `seen`; an error, or empty.
std::string play(const char* screen, std::map<std::string, Seen>& seen) {
    Engine engine;
    engine.log.set_echo(false);
    engine.camera.set_screen(kScreenWidth, kScreenHeight);
    AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
    engine.provide<AssetLibrary>(&assets);
    CpuOffscreen offscreen;
    engine.provide<Offscreen>(&offscreen);
    SceneLoadResult loaded =
        load_scene_file(std::string(LACQUER_ASSET_DIR) + "/scenes/" + screen + ".json", 0, engine);
    if (!loaded.scene) return loaded.error;
    engine.open_scene(std::move(loaded.scene));
    const float pixels_per_unit = engine.camera.pixels_per_unit();
    DrawList list;
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.step(1.0 / 60);
        list.clear();
        collect_frame(engine, list);
        for (const DrawItem& item : list.items()) {
            note(seen, item.texture, item.vertices, pixels_per_unit);
            if (item.mask && item.mask->sprite)
                note(seen, item.mask->sprite->texture, item.mask->world_quad(), pixels_per_unit);
        }
        engine.end_frame();
    }
    return "";
}

// The figures of the pictures in `seen`, and the label: `title` and the
// most oversized pictures.
void report(benchmark::State& state, const std::string& title,
            const std::map<std::string, Seen>& seen, std::size_t named) {
    double decoded = 0, unseen = 0, file = 0;
    int oversized = 0;
    std::vector<std::pair<float, std::string>> worst;
    for (const auto& [name, s] : seen) {
        double bytes = 4.0 * s.width * s.height;
        decoded += bytes;
        std::error_code ec;
        auto size = std::filesystem::file_size(
            std::string(LACQUER_BUILT_ASSET_DIR) + "/sprites/" + name + ".png", ec);
        if (!ec) file += static_cast<double>(size);
        float shown = std::min(1.0f, s.most_pixels_per_texel);
        unseen += bytes * (1 - shown * shown);
        // Shown only at a vanishing size (waiting to pop up): not a size to judge by.
        if (shown > 0.02f && shown < 0.9f) {
            ++oversized;
            worst.emplace_back(shown * shown, name);
        }
    }
    std::sort(worst.begin(), worst.end());
    std::string label = title;
    for (std::size_t i = 0; i < worst.size() && i < named; ++i) {
        char share[16];
        std::snprintf(share, sizeof share, " %.0f%%", worst[i].first * 100);
        label += (i == 0 ? ": " : ", ") + worst[i].second + share;
    }
    state.SetLabel(label);
    state.counters["pictures"] = static_cast<double>(seen.size());
    state.counters["decoded_MiB"] = decoded / (1024 * 1024);
    state.counters["file_KiB"] = file / 1024;
    state.counters["oversized"] = oversized;
    state.counters["unseen_MiB"] = unseen / (1024 * 1024);
}

void BM_ScreenArt(benchmark::State& state) {
    const char* screen = kScreens[state.range(0)];
    std::map<std::string, Seen> seen;
    for (auto _ : state) {
        std::string error = play(screen, seen);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    report(state, screen, seen, 4);
}

// Every screen in turn: a picture counts as oversized only if no screen
// draws it at its size. The label names all of them.
void BM_AllScreensArt(benchmark::State& state) {
    std::map<std::string, Seen> seen;
    for (auto _ : state)
        for (const char* screen : kScreens) {
            std::string error = play(screen, seen);
            if (!error.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    report(state, "all screens", seen, seen.size());
}

BENCHMARK(BM_ScreenArt)
    ->DenseRange(0, kScreenCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllScreensArt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq

BENCHMARK_MAIN();
