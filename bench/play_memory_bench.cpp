// Peak memory of the game in play: a scenario played whole in a real window
// (a match level from the mode selection to its banner; free mode from a
// design to the album), against a bare SDL2 window presenting one frame at
// the same size in the same iteration. A screen weighs more in play than
// opened at rest: the studio's zoom on a nail, the scratch pages of masked
// layers, the sounds played so far. Each case prints the game's peak, the
// bare window's and the difference as min / median / max over the runs.
// It needs a display: run it under Xvfb (xvfb-run, or DISPLAY=:N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "bench/spread.h"

namespace {

// The scenarios played, from tests/scenarios.
const char* const kScenarios[] = {"match_whole_level", "free_mode_design_to_album"};

// The extra arguments a scenario names on its first line ("#! --scene 5").
std::vector<std::string> first_line_arguments(const std::string& script) {
    std::ifstream in(script);
    std::string line;
    std::vector<std::string> args;
    if (!std::getline(in, line) || line.rfind("#! ", 0) != 0) return args;
    std::istringstream words(line.substr(3));
    for (std::string w; words >> w;) args.push_back(w);
    return args;
}

void BM_PlayedMemory(benchmark::State& state) {
    const std::string name = kScenarios[state.range(0)];
    state.SetLabel(name);
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under Xvfb (DISPLAY=:N)");
        return;
    }
    std::string script = std::string(SCENARIO_DIR) + "/" + name + ".script";
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lacquer-play-bench";
    std::vector<double> over_bare, game_mib, bare_mib;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::vector<std::string> args = {LACQUER_EXE,
                                         "--data-dir",
                                         (dir / "data").string(),
                                         "--screenshot-dir",
                                         (dir / "album").string(),
                                         "--seed",
                                         "7"};
        for (std::string& a : first_line_arguments(script)) args.push_back(std::move(a));
        args.push_back("--script");
        args.push_back(script);
        const std::vector<std::pair<std::string, std::string>> env = {{"SDL_AUDIODRIVER", "dummy"}};
        bench::ChildRun bare = bench::run_child({BARE_WINDOW_EXE}, env);
        bench::ChildRun game = bench::run_child(args, env);
        if (!bare.ok || !game.ok) {
            state.SkipWithError(game.ok ? "the bare window failed (is the display there?)"
                                        : "the scenario failed: run it alone to see why");
            return;
        }
        state.SetIterationTime(game.seconds);
        over_bare.push_back(game.peak_mib - bare.peak_mib);
        game_mib.push_back(game.peak_mib);
        bare_mib.push_back(bare.peak_mib);
    }
    bench::add_spread(state, "MiB_over_bare", over_bare);
    bench::add_spread(state, "peak_MiB", game_mib);
    bench::add_spread(state, "bare_MiB", bare_mib);
}

BENCHMARK(BM_PlayedMemory)
    ->DenseRange(0, sizeof(kScenarios) / sizeof(kScenarios[0]) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
