/*
 * Compares each pointer sample with the last one, so that a sample yields at most one touch event.
 */
#include "engine/platform/web/script_input.h"

// library.js: phase 0 touchstart, 1 touchmove, 2 touchend.
extern "C" void lacquer_touch(int phase, double x, double y);
extern "C" void lacquer_wheel(double notches, double x, double y);
extern "C" void lacquer_escape_key();

namespace lq {

void ScriptInput::send(Vec2 at, bool pressed, float wheel) {
    if (pressed && !down_)
        lacquer_touch(0, at.x, at.y);
    else if (pressed && (at.x != at_.x || at.y != at_.y))
        lacquer_touch(1, at.x, at.y);
    else if (!pressed && down_)
        lacquer_touch(2, at.x, at.y);
    // Stored only after the comparisons, which need the previous sample; a pointer held still
    // therefore sends no touch.
    down_ = pressed;
    at_ = at;
    if (wheel != 0) lacquer_wheel(wheel, at.x, at.y);
}

void ScriptInput::back() {
    lacquer_escape_key();
}

}  // namespace lq
