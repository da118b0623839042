// The web page: SDL2 drawing into the page's canvas through WebGL, SDL_mixer
// sound (the page lets it start with the first touch), the store and the
// album's pictures in the browser's lasting storage, links in new tabs,
// the desktop's card when the phone is upright, and the house advertising,
// whose networks answer through the frames (the page has one thread). Most
// files arrive after the first frame (page.js); the asset library learns
// here which are still on their way. The browser calls App::frame() once
// per animation frame (web_main.cpp), so nothing here waits.
//
// The canvas's drawing buffer is cleared once the browser has shown it, so
// frames are kept in a frame target and only what changed is drawn again.
// A scripted run draws, as a headless one does, only what is read back.
#include <algorithm>
#include <cmath>

#include "engine/assets/asset_library.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/input/back_key.h"
#include "engine/platform/frame_ad_delivery.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/language_choice.h"
#include "engine/platform/on_demand_renderer.h"
#include "engine/platform/platform.h"
#include "engine/platform/pointer_sampler.h"
#include "engine/platform/reachability.h"
#include "engine/platform/sdl/portrait_card.h"
#include "engine/platform/web/script_input.h"
#include "engine/platform/web/store_flush.h"
#include "engine/platform/web/web_album.h"
#include "engine/platform/web/web_browser.h"
#include "engine/platform/web/web_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/sdl_text_rasterizer.h"

// library.js: whether the page is still fetching the file.
extern "C" int lacquer_file_coming(const char* path);

namespace lq {
namespace {

class WebPlatform final : public Platform {
  public:
    WebPlatform(std::unique_ptr<WebWindow> window, const PlatformConfig& config, Engine& engine,
                AssetLibrary& assets)
        : window_(std::move(window)),
          renderer_(window_->renderer(), engine.log),
          audio_(&assets, engine.log),
          text_(engine.log),
          browser_(config.asset_dirs.source),
          reachability_(!config.options.offline),
          ads_(engine, assets, reachability_, house_fill(config.options.ads),
               std::make_unique<FrameAdDelivery>(engine.main_thread_handle())),
          store_flush_(config.paths.store_file()),
          card_([&assets] { return assets.picture_path("Turn_Phone"); }),
          readable_(renderer_, engine),
          album_(
              config.paths.album_dir,
              [this, &engine](Image& out) { return view_picture(engine, out); },
              engine.main_thread_handle()),
          scripted_(!config.options.script.empty()),
          camera_(engine.camera) {
        renderer_.set_window_keeps(SdlRenderer::WindowKeeps::No);
        // Most of the files follow the first frame, fetched by the page.
        assets.set_arrival(
            [](const std::string& path) { return lacquer_file_coming(path.c_str()) != 0; });
        // The canvas's size from the start, not the command line's: what a
        // script presses before the first frame is placed on this screen.
        int w = 0, h = 0;
        window_->drawable_size(w, h);
        if (!is_portrait(w, h)) engine.camera.set_screen(w, h);
    }

    PlatformServices services() override {
        return {&renderer_, renderer_.offscreen(), audio_, text_, browser_,
                album_,     reachability_,         ads_};
    }
    std::unique_ptr<Store> open_store(const std::string& file, Log& log) override {
        return std::make_unique<SqliteStore>(file, log);
    }

    void poll(Engine& engine, bool player_input) override {
        // The previous frame ended with the store's commit.
        store_flush_.after_commit();
        audio_.update();
        WebWindowEvents events = window_->poll(pointer_);
        int w = 0, h = 0;
        window_->drawable_size(w, h);
        bool was_portrait = portrait_;
        portrait_ = is_portrait(w, h);
        // The card had the canvas meanwhile.
        if (was_portrait && !portrait_) renderer_.redraw_all();
        // The game keeps the last landscape size while the card is up.
        if (!portrait_) engine.camera.set_screen(w, h);
        if (!player_input) return;
        PointerSample s = pointer_.sample();
        engine.pointer.feed(s.screen, s.pressed);
        engine.pointer.feed_wheel(events.wheel);
        if (events.back) press_back_key(engine);
    }
    void draw(Engine& engine) override {
        if (scripted_) {
            // The screen about to be replaced can no longer be drawn late.
            if (engine.scenes.pending())
                readable_.render(engine);
            else
                readable_.invalidate();
            album_.frame_drawn();
            return;
        }
        readable_.render(engine);
        album_.frame_drawn();
        // An unchanged screen is left as it is: the canvas keeps its frame.
        if (renderer_.has_new_frame()) window_->present();
    }
    std::vector<std::string> preferred_languages() const override { return system_languages(); }
    double frame_seconds() override { return window_->frame_seconds(); }
    // A page is closed by the browser, never by the game.
    bool quit_requested() const override { return false; }
    // A phone held upright: the game stands still behind the card. (A page
    // in the background gets no animation frames at all; page.js holds
    // its sound.)
    bool in_background() const override { return portrait_; }
    void draw_held() override { card_.draw(window_->renderer()); }

    Renderer* frames() override { return &readable_; }

    // A script's taps and drags come as touches on the page, and its back
    // key as the Escape key, which poll() reads as it reads the player's.
    bool sends_script_input() const override { return scripted_; }
    // The screen is the camera's, as the script placed the press on it:
    // between a scripted run's frames the renderer's output may still be
    // a picture the frame drew into.
    void send_script_pointer(Vec2 screen, bool pressed, float wheel) override {
        script_input_.send({screen.x / static_cast<float>(std::max(camera_.screen_width(), 1)),
                            screen.y / static_cast<float>(std::max(camera_.screen_height(), 1))},
                           pressed, wheel);
    }
    void send_script_back() override { script_input_.back(); }

    // The album's picture: the view drawn again at the device's whole pixel
    // ratio and cut out of the letterbox bars, then the canvas back as it
    // was, all before the browser shows anything.
    bool view_picture(Engine& engine, Image& out) {
        auto draw_at = [&](bool full) {
            window_->use_full_ratio(full);
            int w = 0, h = 0;
            window_->drawable_size(w, h);
            engine.camera.set_screen(w, h);
            renderer_.redraw_all();
            readable_.render(engine);
        };
        draw_at(true);
        Image frame;
        bool read = readable_.read_frame(frame);
        const Rect view = engine.camera.viewport();
        draw_at(false);
        if (!read) return false;
        const int x0 = std::clamp(static_cast<int>(std::lround(view.min.x)), 0, frame.width);
        const int y0 = std::clamp(static_cast<int>(std::lround(view.min.y)), 0, frame.height);
        const int x1 = std::clamp(static_cast<int>(std::lround(view.max.x)), x0, frame.width);
        const int y1 = std::clamp(static_cast<int>(std::lround(view.max.y)), y0, frame.height);
        out.width = x1 - x0;
        out.height = y1 - y0;
        out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
        for (int y = 0; y < out.height; ++y)
            std::copy_n(frame.rgba.begin() + ((y0 + y) * frame.width + x0) * 4, out.width * 4,
                        out.rgba.begin() + static_cast<std::size_t>(y) * out.width * 4);
        return out.width > 0 && out.height > 0;
    }
    const std::string& no_frames_reason() const override { return no_reason_; }

  private:
    PointerSampler pointer_;
    std::unique_ptr<WebWindow> window_;
    SdlRenderer renderer_;  // draws into window_
    SdlMixerAudio audio_;
    SdlTextRasterizer text_;
    WebBrowser browser_;
    Reachability reachability_;
    HouseAds ads_;
    StoreFlush store_flush_;
    PortraitCard card_;
    OnDemandRenderer readable_;  // renderer_, drawn when read back in a scripted run
    WebAlbum album_;             // draws through readable_
    const bool scripted_;
    ScriptInput script_input_;
    const Camera& camera_;
    bool portrait_ = false;
    const std::string no_reason_;
};

}  // namespace

std::unique_ptr<Platform> make_platform(const PlatformConfig& config, Engine& engine,
                                        AssetLibrary& assets, std::string& error) {
    std::unique_ptr<WebWindow> window = WebWindow::open(error);
    if (!window) return nullptr;
    return std::make_unique<WebPlatform>(std::move(window), config, engine, assets);
}

}  // namespace lq
