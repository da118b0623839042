// Idle CPU: the game sitting on the main menu and on the mode selection in
// a real window, against a bare SDL window presenting the same size at 60
// frames a second, in the same run. Each run starts the process, lets it
// settle, then reads its CPU time (user and system, every thread) from
// /proc over a few seconds of wall time; cpu_% is one core's worth = 100,
// printed with the bare window's and their ratio as min / median / max.
// It needs a display: run it under Xvfb (xvfb-run, or DISPLAY=:N) where
// there is none, which is also where a vsync that does not wait shows.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/spread.h"

namespace {

constexpr double kSettle = 3.0;   // seconds before measuring: start-up, first frames
constexpr double kMeasure = 5.0;  // seconds measured

// utime + stime of a process, in clock ticks; -1 once it is gone.
long cpu_ticks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return -1;
    // The command name may hold spaces; the fields after it are plain.
    std::istringstream after(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && after >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// CPU of one run of `args` over kMeasure seconds after kSettle, as a
// percentage of one core; negative when the process ended too soon.
double cpu_percent(std::vector<std::string> args, double& wall) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    long before = cpu_ticks(pid);
    auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasure));
    long after = cpu_ticks(pid);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (before < 0 || after < 0) return -1;
    return 100.0 * static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
           wall;
}

// Each iteration runs the bare window, then the game: a busy machine
// weighs on both alike, and the ratio is taken within the iteration.
void measure(benchmark::State& state, std::vector<std::string> args) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under Xvfb (DISPLAY=:N)");
        return;
    }
    std::vector<double> game, bare, ratio;
    for (auto _ : state) {
        double wall = 0;
        double peer = cpu_percent({BARE_WINDOW_EXE, std::to_string(kSettle + kMeasure + 5)}, wall);
        double percent = cpu_percent(args, wall);
        if (peer <= 0 || percent < 0) {
            state.SkipWithError("a process ended before it was measured");
            return;
        }
        state.SetIterationTime(wall);
        game.push_back(percent);
        bare.push_back(peer);
        ratio.push_back(percent / peer);
    }
    bench::add_spread(state, "cpu_%", game);
    bench::add_spread(state, "bare_cpu_%", bare);
    bench::add_spread(state, "x_bare", ratio);
}

std::string data_dir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lacquer-idle-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_IdleMainMenu(benchmark::State& state) {
    measure(state, {LACQUER_EXE, "--data-dir", data_dir(), "--scene", "2"});
}

void BM_IdleModeSelection(benchmark::State& state) {
    measure(state, {LACQUER_EXE, "--data-dir", data_dir(), "--scene", "5"});
}

BENCHMARK(BM_IdleMainMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_IdleModeSelection)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
