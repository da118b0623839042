#pragma once
// Everything a run needs from the machine it runs on: the window (or none),
// the renderer, sound, text, the browser, the photo album, advertising and
// the store. One factory per kind of machine builds them together:
//
//   desktop    an SDL window with vsync, SDL_mixer, the system's browser
//   headless   no window and no sound; draws offscreen, and only when a
//              frame is read back, if the run wants pixels at all
//   web        the page's canvas, for emscripten, where the browser calls
//              App::frame() (engine/platform/web/, built by make web)
//
// Each kind lists what it serves in one PlatformServices
// (platform_services.h), a null backend where it lacks a feature.
//
// Each kind keeps its backends as members in the order they are built, so
// C++ tears them down in reverse: nothing outlives what it was built on.
// The App's engine goes before the platform (scene objects talk to the
// services while they are destroyed), so no backend may use the engine, or
// its log, from its destructor.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/platform/platform_services.h"

namespace lq {

class AssetLibrary;
class Engine;
class Log;
class Renderer;
class Store;

struct PlatformConfig {
    Options options;
    Paths paths;
    AssetDirs asset_dirs;
    // Headless only: whether anything is ever drawn (a script that takes
    // screenshots). Opening an offscreen GL context costs start-up time.
    bool pixels = false;
    // The scene file the run opens first: its pictures can be read while
    // the window opens.
    std::string first_scene;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // The backends this kind serves, every one of them.
    virtual PlatformServices services() = 0;
    // Hands every backend to the engine as the service it serves.
    void provide_services(Engine& engine);
    virtual std::unique_ptr<Store> open_store(const std::string& file, Log& log) = 0;

    // One frame: poll() before the engine steps (window events, the screen's
    // size, the player's pointer unless a script drives it), draw() after.
    virtual void poll(Engine& engine, bool player_input) = 0;
    virtual void draw(Engine& engine) = 0;
    // The game time the next frame covers: the real time between frames on
    // a display, a fixed 1/60 s headless.
    virtual double frame_seconds() = 0;
    // The window was closed.
    virtual bool quit_requested() const = 0;
    // The game is held: minimised, hidden or without focus (nothing is
    // stepped or drawn and the sound holds until the window comes back), or
    // a window taller than wide, which shows a card asking to turn it.
    virtual bool in_background() const { return false; }
    // A frame while the game is held: the card, or nothing.
    virtual void draw_held() {}
    // Sleeps instead of drawing a frame nobody asked for; headless runs never wait.
    virtual void wait(double seconds) { (void)seconds; }

    // The player's languages, most wanted first ("de_DE"), for a run that
    // follows the system; headless runs follow nothing and speak English.
    virtual std::vector<std::string> preferred_languages() const { return {}; }

    // A script's pointer and back key through this platform's own input
    // path, where a script should prove that path (a page's touch and key
    // events): each frame's poll then takes them as the player's. Elsewhere
    // the script feeds the engine directly.
    virtual bool sends_script_input() const { return false; }
    virtual void send_script_pointer(Vec2 screen, bool pressed, float wheel) {
        (void)screen;
        (void)pressed;
        (void)wheel;
    }
    // The phone's back key, the same way.
    virtual void send_script_back() {}

    // Where drawn frames are read back (screenshots); null when this run
    // draws nothing, with the reason.
    virtual Renderer* frames() = 0;
    virtual const std::string& no_frames_reason() const = 0;
};

// The platform for these options: headless or desktop. Null with the reason
// when a desktop has no display to open.
std::unique_ptr<Platform> make_platform(const PlatformConfig& config, Engine& engine,
                                        AssetLibrary& assets, std::string& error);
std::unique_ptr<Platform> make_desktop_platform(const PlatformConfig& config, Engine& engine,
                                                AssetLibrary& assets, std::string& error);
std::unique_ptr<Platform> make_headless_platform(const PlatformConfig& config, Engine& engine,
                                                 AssetLibrary& assets);

}  // namespace lq
