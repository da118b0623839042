// A bare SDL2 window with an accelerated renderer: what the game is
// measured against. With no argument it presents one cleared frame and
// quits (start-up); with SECONDS it presents cleared frames for that long,
// paced to 60 a second as a well-behaved idle program would (idle CPU).
// LACQUER_TRACE_STARTUP stamps its steps as the game's trace does.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// "bare: <ms> <what>", counted from the nanoseconds the variable holds.
void mark(const char* what) {
    static const char* start = std::getenv("LACQUER_TRACE_STARTUP");
    if (!start) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    double ms = (std::chrono::duration<double, std::nano>(now).count() - std::atof(start)) / 1e6;
    std::fprintf(stderr, "bare: %7.1f ms %s\n", ms, what);
}

}  // namespace

int main(int argc, char** argv) {
    mark("main");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    mark("video: started");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          1280, 720, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    mark("window: created");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    mark("renderer: created");
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * frequency);
    bool presented = false;
    do {
        Uint64 begin = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 20, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!presented) mark("presented");
        presented = true;
        Uint64 spent = SDL_GetPerformanceCounter() - begin;
        if (seconds > 0 && spent < frequency / 60)
            SDL_Delay(static_cast<Uint32>((frequency / 60 - spent) * 1000 / frequency));
    } while (SDL_GetPerformanceCounter() < end);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    mark("closed");
    return 0;
}
