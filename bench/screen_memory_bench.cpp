// Peak memory of each screen and start-up to the first presented frame, in a
// real window, against its peers measured in the same run: a bare SDL2
// window presenting one frame at the same size, and an empty LÖVE game when
// `love` is installed. Each iteration starts the three processes one after
// the other, so a busy machine weighs on all of them alike; each case prints
// the game's figure, its peer's, and the ratio (or the difference, for
// memory) as min / median / max over the iterations.
// It needs a display: run it under Xvfb (xvfb-run, or DISPLAY=:N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "bench/spread.h"

namespace {

constexpr const char* kLove = "/usr/bin/love";

using Run = bench::ChildRun;

Run run_process(std::vector<std::string> args) {
    return bench::run_child(std::move(args), {{"SDL_AUDIODRIVER", "dummy"}});
}

std::filesystem::path work_dir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lacquer-screen-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// An empty LÖVE game of the same size that quits once its first frame is shown.
std::string empty_love_game() {
    std::filesystem::path dir = work_dir() / "empty-love";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "conf.lua") << "function love.conf(t)\n"
                                       "  t.window.width = 1280\n"
                                       "  t.window.height = 720\n"
                                       "end\n";
    std::ofstream(dir / "main.lua") << "function love.draw() love.event.quit() end\n";
    return dir.string();
}

// `frames` drawn frames of `scene`: 1 for start-up, more for a screen's
// memory once what it shows has been drawn and its sounds have started.
void compare(benchmark::State& state, const std::string& scene, int frames) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under Xvfb (DISPLAY=:N)");
        return;
    }
    std::filesystem::path dir = work_dir();
    std::string script = (dir / ("frames-" + std::to_string(frames) + ".script")).string();
    std::ofstream(script) << "frames " << frames << "\n";
    bool love = std::filesystem::exists(kLove);
    std::string love_game = love ? empty_love_game() : "";
    std::vector<double> time_vs_bare, time_vs_love, bare_vs_love, mib_over_bare, game_mib, bare_mib;
    for (auto _ : state) {
        std::filesystem::remove_all(dir / "data");
        Run bare = run_process({BARE_WINDOW_EXE});
        Run game = run_process({LACQUER_EXE, "--data-dir", (dir / "data").string(), "--scene",
                                scene, "--script", script});
        Run peer = love ? run_process({kLove, love_game}) : Run{};
        if (!bare.ok || !game.ok || (love && !peer.ok)) {
            state.SkipWithError("a process failed (is the display there?)");
            return;
        }
        state.SetIterationTime(game.seconds);
        time_vs_bare.push_back(game.seconds / bare.seconds);
        if (love) {
            time_vs_love.push_back(game.seconds / peer.seconds);
            bare_vs_love.push_back(bare.seconds / peer.seconds);
        }
        mib_over_bare.push_back(game.peak_mib - bare.peak_mib);
        game_mib.push_back(game.peak_mib);
        bare_mib.push_back(bare.peak_mib);
    }
    bench::add_spread(state, "x_bare", time_vs_bare);
    bench::add_spread(state, "x_love", time_vs_love);
    // The floor under x_love: what any program opening an SDL renderer here pays.
    bench::add_spread(state, "bare_x_love", bare_vs_love);
    bench::add_spread(state, "MiB_over_bare", mib_over_bare);
    bench::add_spread(state, "peak_MiB", game_mib);
    bench::add_spread(state, "bare_MiB", bare_mib);
}

void BM_FirstFrame(benchmark::State& state) {
    compare(state, "title", 1);
}

// Every screen of the build table a player meets, by name.
const char* const kScreens[] = {"title",     "consent",      "menu",  "loading", "spa",
                                "selection", "match_select", "match", "free"};

void BM_ScreenMemory(benchmark::State& state) {
    const char* screen = kScreens[state.range(0)];
    state.SetLabel(screen);
    compare(state, screen, 30);
}

BENCHMARK(BM_FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScreenMemory)
    ->DenseRange(0, sizeof(kScreens) / sizeof(kScreens[0]) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
