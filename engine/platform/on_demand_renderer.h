#pragma once
// Headless runs that want pixels draw a frame only when someone reads it
// back (a script's screenshot, the photo album), not every frame: drawing
// 1280 x 720 on Mesa's software rasterizer costs far more than a frame of
// game logic, and nothing else looks at the picture. What the frame shows
// is a function of the scene's state, so a frame drawn late is the frame
// that would have been drawn, as long as nothing changed in between; the
// App therefore draws at once before a scene load replaces the screen.
// The desktop reads its frames through one too, for the frame it drew
// straight into the window and presented, which is no longer readable.
#include "engine/render/renderer.h"

namespace lq {

class OnDemandRenderer final : public Renderer {
  public:
    OnDemandRenderer(Renderer& inner, Engine& engine) : inner_(inner), engine_(engine) {}

    void render(Engine& engine) override {
        inner_.render(engine);
        drawn_ = true;
    }
    // The world moved on since the last drawing.
    void invalidate() { drawn_ = false; }
    bool read_frame(Image& out) override {
        if (!drawn_) render(engine_);
        return inner_.read_frame(out);
    }

  private:
    Renderer& inner_;
    Engine& engine_;
    bool drawn_ = false;
};

}  // namespace lq
