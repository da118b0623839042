// Headless runs (tests, scripts, benchmarks): no window, no sound device,
// the browser only recorded. A run that wants pixels draws offscreen on
// SDL's offscreen video driver, and only when a frame is read back; one that
// does not paints its canvases on the CPU. Pictures are real files, so the
// album can be tested.
#include "engine/audio/audio_backend.h"
#include "engine/platform/ad_worker.h"
#include "engine/platform/browser.h"
#include "engine/platform/folder_album.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/on_demand_renderer.h"
#include "engine/platform/platform.h"
#include "engine/platform/reachability.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/sdl_text_rasterizer.h"

namespace lq {
namespace {

class HeadlessPlatform final : public Platform {
  public:
    HeadlessPlatform(const PlatformConfig& config, Engine& engine, AssetLibrary& assets)
        : no_frames_reason_(
              "this headless run draws nothing (only scripts with a screenshot or await-log line "
              "draw)"),
          surface_(config.pixels ? SdlHeadlessWindow::open(config.options.width,
                                                           config.options.height, no_frames_reason_)
                                 : nullptr),
          renderer_(surface_ ? std::make_unique<SdlRenderer>(surface_->renderer(), engine.log)
                             : nullptr),
          on_demand_(renderer_ ? std::make_unique<OnDemandRenderer>(*renderer_, engine) : nullptr),
          cpu_offscreen_(renderer_ ? nullptr : std::make_unique<CpuOffscreen>()),
          audio_(&assets),
          text_(engine.log),
          reachability_(!config.options.offline),
          ads_(engine, assets, reachability_, house_fill(config.options.ads),
               std::make_unique<AdWorker>()),
          album_(config.paths.album_dir, on_demand_.get(), engine.main_thread_handle(),
                 no_frames_reason_) {
        if (config.pixels && !renderer_)
            engine.log.line("app: nothing can be drawn: " + no_frames_reason_);
        // A run with no desktop keeps what is copied to itself.
        album_.set_clipboard([this](const std::string& text) {
            clipboard_ = text;
            return true;
        });
    }

    PlatformServices services() override {
        Offscreen& offscreen =
            on_demand_ ? renderer_->offscreen() : static_cast<Offscreen&>(*cpu_offscreen_);
        return {on_demand_.get(), offscreen, audio_, text_, browser_, album_, reachability_, ads_};
    }
    std::unique_ptr<Store> open_store(const std::string& file, Log& log) override {
        return std::make_unique<SqliteStore>(file, log);
    }

    void poll(Engine&, bool) override {}
    void draw(Engine& engine) override {
        if (on_demand_) {
            // The screen about to be replaced can no longer be drawn late.
            if (engine.scenes.pending())
                on_demand_->render(engine);
            else
                on_demand_->invalidate();
        }
        album_.frame_drawn();  // draws now if a capture asks for the frame
    }
    double frame_seconds() override { return 1.0 / 60.0; }
    bool quit_requested() const override { return false; }

    Renderer* frames() override { return on_demand_.get(); }
    const std::string& no_frames_reason() const override { return no_frames_reason_; }

  private:
    std::string no_frames_reason_;  // first: opening the surface fills it in
    std::unique_ptr<SdlHeadlessWindow> surface_;
    std::unique_ptr<SdlRenderer> renderer_;        // draws into surface_
    std::unique_ptr<OnDemandRenderer> on_demand_;  // draws with renderer_ when read
    std::unique_ptr<CpuOffscreen> cpu_offscreen_;  // painting when nothing draws
    SilentAudio audio_;
    SdlTextRasterizer text_;
    RecordingBrowser browser_;
    Reachability reachability_;
    HouseAds ads_;       // the house networks: no account, no connection needed
    FolderAlbum album_;  // reads on_demand_ back
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<Platform> make_headless_platform(const PlatformConfig& config, Engine& engine,
                                                 AssetLibrary& assets) {
    return std::make_unique<HeadlessPlatform>(config, engine, assets);
}

}  // namespace lq
