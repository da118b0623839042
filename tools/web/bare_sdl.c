/* The yardstick for the page's start-up: a bare SDL2 window that clears
 * and presents, built and served like the game (tools/web/figures.mjs),
 * so the difference is what the game itself costs before its first frame. */
#include <SDL.h>
#include <emscripten.h>

static SDL_Renderer* renderer;
static int frames;

static void frame(void) {
    SDL_SetRenderDrawColor(renderer, 26, 15, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frames++ == 0) EM_ASM({ Module.lacquerFirstFrame = performance.now(); });
}

int main(void) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
