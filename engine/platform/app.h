#pragma once
// The game as a program: one App owns the engine and every service it is
// given (store, assets, window and drawing, sound, text, interface events,
// browser, reachability) and runs the frame loop, interactively or under an
// automation script. Frame: input, engine.step(dt), draw, present,
// engine.end_frame().
#include <memory>
#include <string>

#include "engine/automation/script_host.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/platform/pointer_sampler.h"
#include "engine/platform/reachability.h"

namespace lq {

class AssetLibrary;
class AudioBackend;
class Browser;
class Engine;
class EventSystem;
class FolderAlbum;
class Offscreen;
class OnDemandRenderer;
class Renderer;
class SdlHeadlessWindow;
class SdlRenderer;
class SdlWindow;
class TextRasterizer;

class App final : public ScriptHost {
  public:
    explicit App(Options options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Plays until the window closes, or plays the script; the exit code.
    int run();

    // Builds everything but opens no scene. `pixels`: headless runs draw
    // only when asked (a script that takes screenshots). False with why not.
    bool start(bool pixels, std::string& error);
    void frame(double dt);

    Engine& engine() override { return *engine_; }
    bool open_first_scene(std::string& error) override;
    void run_frame() override { frame(1.0 / 60.0); }
    bool save_screenshot(const std::string& path, std::string& error) override;
    bool quit_requested() const override { return quit_; }

    const Paths& paths() const { return paths_; }

  private:
    int play_script();
    int play();
    void open_display(bool pixels);
    void start_services();
    void poll_window();

    Options options_;
    Paths paths_;
    AssetDirs asset_dirs_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlHeadlessWindow> headless_window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<OnDemandRenderer> on_demand_;  // headless: draws when read
    std::unique_ptr<Offscreen> cpu_offscreen_;     // painting when nothing draws
    std::string no_renderer_reason_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<TextRasterizer> text_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<FolderAlbum> album_;
    Reachability reachability_;
    PointerSampler pointer_;
    bool scripted_ = false;
    bool quit_ = false;
};

}  // namespace lq
