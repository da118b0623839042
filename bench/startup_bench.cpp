// Start-up of the game against a bare SDL2 window: each iteration starts a
// process that opens its window, presents its first frame and quits, and
// reports the wall time and the process's peak memory. Both run on SDL's
// offscreen video driver so no display is needed (the game as a headless
// run that reads its first frame back, since a windowed run refuses that
// driver); the comparison is what counts, not the absolute figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_run.h"

namespace {

using Run = bench::ChildRun;

Run run_process(std::vector<std::string> args) {
    return bench::run_child(std::move(args),
                            {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
}

void report(benchmark::State& state, std::vector<std::string> args) {
    double peak = 0;
    for (auto _ : state) {
        Run r = run_process(args);
        if (!r.ok) {
            state.SkipWithError("the process failed");
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peak_mib);
    }
    state.counters["peak_MiB"] = peak;
}

void BM_BareSdlWindow(benchmark::State& state) {
    report(state, {BARE_WINDOW_EXE});
}

void BM_GalleryFirstFrame(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lacquer-startup-bench";
    std::filesystem::create_directories(dir);
    std::ofstream((dir / "first-frame.script").string())
        << "frames 1\nscreenshot " << (dir / "first-frame.png").string() << "\n";
    report(state, {LACQUER_EXE, "--headless", "--data-dir", dir.string(), "--scene", "gallery",
                   "--script", (dir / "first-frame.script").string()});
}

BENCHMARK(BM_BareSdlWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GalleryFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
