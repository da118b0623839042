#pragma once
// What the script runner plays against: the whole game (the App) or, in
// tests, a bare engine. The runner hands the host the pointer before every
// frame; the host steps, draws and finishes the frame.
#include <string>

#include "engine/core/math.h"

namespace lq {

class Engine;

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    virtual Engine& engine() = 0;
    // Opens the first screen; called once, after the set-store lines that
    // come before play. False with the reason when it cannot.
    virtual bool open_first_scene(std::string& error) = 0;
    // The pointer for the next frame, in screen pixels. Fed to the engine
    // as the player's would be, unless the host sends it through a real
    // input path of its own (a page's touch events).
    virtual void feed_pointer(Vec2 screen, bool pressed, float wheel);
    // The phone's back key, pressed as the player's is (at once, unless the
    // host sends it through its own input path); false when no BackKey is
    // active to take it.
    virtual bool press_back();
    // One frame of frame_seconds(): step, draw, end of frame.
    virtual void run_frame() = 0;
    virtual double frame_seconds() const { return 1.0 / 60.0; }
    // The frame as last drawn, as PNG; false with the reason (no renderer).
    virtual bool save_screenshot(const std::string& path, std::string& error) = 0;
    // True once the player closed the window of a windowed run.
    virtual bool quit_requested() const { return false; }
};

}  // namespace lq
