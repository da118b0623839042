// Idle CPU: the game sitting on the main menu and on the mode selection in
// a real window, against a bare SDL window presenting the same size at 60
// frames a second, in the same run. Each case starts the process, lets it
// settle, then reads its CPU time (user and system, every thread) from
// /proc over a few seconds of wall time; cpu_% is one core's worth = 100.
// It needs a display: run it under Xvfb (xvfb-run, or DISPLAY=:N) where
// there is none, which is also where a vsync that does not wait shows.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

void measure(benchmark::State& state, std::vector<std::string> args) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under Xvfb (DISPLAY=:N)");
        return;
    }
    double percent = 0;
    for (auto _ : state) {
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
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the process ended before it was measured");
            return;
        }
        percent = 100.0 * static_cast<double>(after - before) /
                  static_cast<double>(sysconf(_SC_CLK_TCK)) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_%"] = percent;
}

std::string data_dir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lacquer-idle-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_IdleBareSdlWindow(benchmark::State& state) {
    measure(state, {BARE_WINDOW_EXE, std::to_string(kSettle + kMeasure + 5)});
}

void BM_IdleMainMenu(benchmark::State& state) {
    measure(state, {LACQUER_EXE, "--data-dir", data_dir(), "--scene", "2"});
}

void BM_IdleModeSelection(benchmark::State& state) {
    measure(state, {LACQUER_EXE, "--data-dir", data_dir(), "--scene", "5"});
}

BENCHMARK(BM_IdleBareSdlWindow)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleMainMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleModeSelection)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
