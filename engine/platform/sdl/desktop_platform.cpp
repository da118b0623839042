// The desktop: an SDL window with vsync, the GPU renderer drawing into it,
// SDL_mixer sound (its device opened once the first frame is up), the
// system's browser, pictures into the pictures folder.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_pictures.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/core/startup_trace.h"
#include "engine/input/back_key.h"
#include "engine/platform/ad_worker.h"
#include "engine/platform/folder_album.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/language_choice.h"
#include "engine/platform/on_demand_renderer.h"
#include "engine/platform/platform.h"
#include "engine/platform/pointer_sampler.h"
#include "engine/platform/reachability.h"
#include "engine/platform/sdl/portrait_card.h"
#include "engine/platform/sdl/sdl_browser.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/sdl_text_rasterizer.h"

namespace lq {
namespace {

constexpr int kReadAheadThreads = 4;
// "1" or "0" settles whether the window keeps its last frame instead of
// finding out (to measure or test either way of drawing).
constexpr const char* kWindowKeepsVariable = "LACQUER_WINDOW_KEEPS_FRAME";

SdlRenderer::WindowKeeps window_keeps_from(const char* setting) {
    std::string s = setting ? setting : "";
    if (s == "1") return SdlRenderer::WindowKeeps::Yes;
    if (s == "0") return SdlRenderer::WindowKeeps::No;
    return SdlRenderer::WindowKeeps::Unknown;
}
constexpr float kArtHeight = 1080;

class DesktopPlatform final : public Platform {
  public:
    DesktopPlatform(std::unique_ptr<SdlWindow> window, const PlatformConfig& config, Engine& engine,
                    AssetLibrary& assets)
        : window_(std::move(window)),
          renderer_(window_->renderer(), engine.log),
          audio_(&assets, engine.log, SdlMixerAudio::Opening::after_first_frame),
          text_(engine.log),
          browser_(engine.log),
          reachability_(!config.options.offline),
          ads_(engine, assets, reachability_, house_fill(config.options.ads),
               std::make_unique<AdWorker>()),
          album_(config.paths.album_dir, &renderer_, engine.main_thread_handle()),
          card_([&assets] { return assets.picture_path("Turn_Phone"); }),
          readable_(renderer_, engine) {
        renderer_.draw_first_frame_into_window();
        album_.set_clipboard(
            [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
        renderer_.set_window_keeps(window_keeps_from(std::getenv(kWindowKeepsVariable)));
    }

    PlatformServices services() override {
        return {&renderer_, renderer_.offscreen(), audio_, text_, browser_,
                album_,     reachability_,         ads_};
    }
    std::unique_ptr<Store> open_store(const std::string& file, Log& log) override {
        return std::make_unique<SqliteStore>(file, log);
    }

    void poll(Engine& engine, bool player_input) override {
        bool was_held = in_background();
        WindowEvents events = window_->poll(pointer_);
        quit_ = quit_ || events.quit;
        if (events.exposed) renderer_.redraw_all();
        if (window_->in_background() != paused_) {
            paused_ = window_->in_background();
            audio_.set_paused(paused_);
        }
        if (drawn_) audio_.first_frame_shown();
        audio_.update();
        int w = 0, h = 0;
        window_->drawable_size(w, h);
        portrait_ = is_portrait(w, h);
        // The game keeps the last landscape size while the card is up.
        if (!portrait_) engine.camera.set_screen(w, h);
        // The card or the desktop had the window meanwhile.
        if (was_held && !in_background()) renderer_.redraw_all();
        window_->set_cursor_visible(engine.pointer.cursor_visible());
        // Under a script the player's hands stay off the game, so runs repeat.
        if (!player_input) return;
        PointerSample s = pointer_.sample();
        engine.pointer.feed(s.screen, s.pressed);
        engine.pointer.feed_wheel(events.wheel);
        if (events.back) press_back_key(engine);
    }
    void draw(Engine& engine) override {
        if (!drawn_) startup_mark("frame: drawing");
        readable_.render(engine);
        if (!drawn_) startup_mark("frame: drawn");
        drawn_ = true;
        album_.frame_drawn();
        // An unchanged screen is left as it is: the window keeps its frame.
        if (renderer_.has_new_frame()) {
            window_->present();
            renderer_.presented();
        }
        // A frame that went straight into the window cannot be read back
        // once presented: a screenshot before the next frame draws it again.
        if (renderer_.frame_in_window()) readable_.invalidate();
    }
    std::vector<std::string> preferred_languages() const override { return system_languages(); }
    double frame_seconds() override { return window_->frame_seconds(); }
    bool quit_requested() const override { return quit_; }
    bool in_background() const override { return paused_ || portrait_; }
    void draw_held() override {
        if (portrait_ && !paused_) card_.draw(window_->renderer());
    }
    void wait(double seconds) override {
        // To the microsecond: a wait rounded down to whole milliseconds left
        // the loop asking the clock again and again for the rest of it.
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    Renderer* frames() override { return &readable_; }
    const std::string& no_frames_reason() const override { return no_reason_; }

  private:
    PointerSampler pointer_;
    std::unique_ptr<SdlWindow> window_;
    SdlRenderer renderer_;  // draws into window_
    SdlMixerAudio audio_;
    SdlTextRasterizer text_;
    SdlBrowser browser_;
    Reachability reachability_;
    HouseAds ads_;       // the house networks: no account, no connection needed
    FolderAlbum album_;  // reads renderer_ back
    bool quit_ = false;
    bool paused_ = false;
    bool portrait_ = false;
    bool drawn_ = false;  // a frame is on screen: the sound device may open
    PortraitCard card_;
    OnDemandRenderer readable_;  // renderer_, as screenshots read it
    const std::string no_reason_;
};

}  // namespace

std::unique_ptr<Platform> make_desktop_platform(const PlatformConfig& config, Engine& engine,
                                                AssetLibrary& assets, std::string& error) {
    // The window and its renderer take a good part of start-up on the main
    // thread, which other cores can spend reading the first frame's pictures.
    // The art is made for a 1080-pixel-tall screen; on a smaller window
    // the first frame draws it smaller, and the copies it uploads can be
    // shrunk there too.
    float detail = static_cast<float>(config.options.height) / kArtHeight;
    assets.read_ahead(sprite_names_in(config.first_scene), kReadAheadThreads,
                      [detail](const Image& picture, Texture::Smaller& out) {
                          SdlTextures::shrink_ahead(picture, detail, out);
                      });
    WindowSettings settings;
    settings.width = config.options.width;
    settings.height = config.options.height;
    settings.icon_png = config.asset_dirs.built + "/sprites/Icon.png";
    std::unique_ptr<SdlWindow> window = SdlWindow::open(settings, error);
    if (!window) return nullptr;
    return std::make_unique<DesktopPlatform>(std::move(window), config, engine, assets);
}

std::unique_ptr<Platform> make_platform(const PlatformConfig& config, Engine& engine,
                                        AssetLibrary& assets, std::string& error) {
    if (config.options.headless) return make_headless_platform(config, engine, assets);
    return make_desktop_platform(config, engine, assets, error);
}

}  // namespace lq
