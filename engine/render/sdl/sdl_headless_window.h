#pragma once
// An SDL renderer with no display: SDL's offscreen video driver, which gives
// an OpenGL context on Mesa (llvmpipe without a GPU). For tests, benchmarks
// and headless runs that want real pixels.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace lq {

class SdlHeadlessWindow {
  public:
    // Null, with the reason, when no renderer that can blend the way the
    // drawing needs (custom blend modes, render targets) is available here.
    static std::unique_ptr<SdlHeadlessWindow> open(int width, int height, std::string& why);
    ~SdlHeadlessWindow();
    SdlHeadlessWindow(const SdlHeadlessWindow&) = delete;
    SdlHeadlessWindow& operator=(const SdlHeadlessWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    void present();
    // Waits until everything queued so far is drawn, so that a benchmark
    // times the drawing and not just the queueing of it.
    void finish();
    // The renderer's name ("opengl", "opengles2").
    const std::string& driver() const { return driver_; }

  private:
    SdlHeadlessWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string driver_;
};

}  // namespace lq
