#pragma once
// The drawing backend on an SDL_Renderer (OpenGL, GLES2, ...; Mesa's
// llvmpipe where there is no GPU). Each frame it collects and sorts what
// the live objects draw and draws it as textured triangles into a frame
// target, mapped from world units into the camera's letterboxed view, with
// premultiplied-alpha blending; then copies that frame to the window, so
// the frame can be read back at any time until the next one. The first
// frame may go straight into the window instead (start-up), and so may
// every frame unless the window is seen not to keep them (see WindowKeeps).
//
// The frame target is kept from one frame to the next, and only what
// changed is drawn again: the boxes of the items that came, went or moved
// past others (see dirty_region.h), each cleared and drawn with the items
// over it, clipped to it. A frame where nothing changed draws nothing and
// leaves the window as it is (has_new_frame() says so); a change of size,
// view or background, or redraw_all(), draws everything.
//
// Masked layers are drawn into a scratch target, multiplied by the mask
// sprite's alpha there, and composited through the mask's own outline.
// All such scratch work of a frame is done before the frame itself (see
// ScratchPlan), so that drawing the frame never switches targets.
//
// It also draws render targets for the painting surface: offscreen() is
// the Offscreen service to provide to the engine. Destroy it before the
// SDL_Renderer it was given.
//
// The pictures a frame draws are uploaded once it is collected, before any
// drawing: an upload in the middle of the frame would flush SDL's batch of
// queued triangles.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/dirty_region.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/scratch_plan.h"
#include "engine/render/sdl/sdl_draw.h"
#include "engine/render/sdl/sdl_groups.h"
#include "engine/render/sdl/sdl_material.h"
#include "engine/render/sdl/sdl_offscreen.h"
#include "engine/render/sdl/sdl_textures.h"
#include "engine/render/sdl/sdl_under_layer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lq {

class Log;

class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, Log& log);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(Engine& engine) override;
    bool read_frame(Image& out) override;

    Offscreen& offscreen() { return offscreen_; }
    // Shown in the view where nothing is drawn; the bars outside the view
    // are always the letterbox colour.
    void set_background(Color color) { background_ = color; }
    static constexpr Color kLetterbox{0.11f, 0.06f, 0.10f, 1};
    // Laid over what reaches into the bars.
    static constexpr Color kBarShade{0.11f, 0.06f, 0.10f, 0.22f};
    // How many things the last frame holds (benchmarks report it), and how
    // many of them it drew again.
    std::size_t last_frame_items() const { return list_.items().size(); }
    std::size_t last_frame_drawn() const {
        return static_cast<std::size_t>(std::count(drawn_.begin(), drawn_.end(), true));
    }
    // Whether the last render() put a new frame in the window: with none,
    // there is nothing to present and the window shows what it showed.
    bool has_new_frame() const { return new_frame_; }
    // The next frame is drawn whole and put in the window, changed or not:
    // the window lost its pixels (exposed, resized, back from the
    // background) or the GPU lost its targets.
    void redraw_all() { redraw_all_ = true; }
    // The first frame is drawn straight into the window, not into the
    // frame target (made with the next frame). Until then read_frame()
    // reads the window, which holds the frame only until it is presented.
    void draw_first_frame_into_window() { first_into_window_ = true; }
    // Whether the last frame exists only in the window.
    bool frame_in_window() const { return frame_in_window_; }

    // Whether the window's buffer still holds the last frame once it is
    // presented (Mesa's software GLX copies it out and keeps it; a GPU's
    // swap chain may hand back an older buffer). While that is unknown,
    // frames are drawn whole straight into the window, and presented()
    // looks for each there again after its present: found whole a few
    // times, frames that differ, only what changes is drawn into it; not
    // found, frames are kept in a frame target of the window's size and
    // copied across whole.
    enum class WindowKeeps { Unknown, Yes, No };
    void set_window_keeps(WindowKeeps keeps) { window_keeps_ = keeps; }
    WindowKeeps window_keeps() const { return window_keeps_; }
    // Call after each present of a new frame.
    void presented();

    // Whether the layers that stand still under what moves are drawn from a
    // picture of them (see SdlUnderLayer); on unless turned off to compare.
    void keep_under_layers(bool keep) { under_.set_enabled(keep); }

  private:
    // Rows y to y + rows of `target` (null: the window), opaque.
    bool read_rows(SDL_Texture* target, int y, int rows, std::vector<std::uint8_t>& out);
    // A print of what the window holds (see banded_print.h).
    bool print_window(std::uint64_t& print);
    void upload_pictures();
    // Where this frame differs from the frame target as it stands; `view`
    // alone when everything is drawn again.
    std::vector<Rect> regions_to_draw(Rect view, bool& whole);
    // The items over `region`, cleared first, clipped to it; parts of it
    // an opaque core covers are drawn from that item on (`depth` splits so far).
    void draw_region(Rect region, bool whole, int depth);
    // The items from `start` on over `region`, clipped to it; the first
    // drawn without blending when `start_opaque` (its core holds the region).
    void draw_from(Rect region, std::size_t start, bool start_opaque);
    bool covers(const DrawItem& item, const Rect& region) const;
    Rect opaque_box(const DrawItem& item) const;
    void fill_letterbox(Rect view);
    // An item straight onto `surface` (the current target), through `to_pixels`.
    void draw_item(const DrawItem& item, const Affine2& to_pixels, const SdlSurface& surface,
                   bool opaque_here = false);
    // Makes the plan's pages as large as what is packed on them.
    void size_pages();
    // Only the part of the job inside `within` (frame pixels) is drawn.
    void prepare(const ScratchJob& job, Rect within);
    void composite(const ScratchJob& job);

    SDL_Renderer* renderer_;
    Log& log_;
    bool frame_failed_ = false;  // said once in the log
    SdlTextures textures_;
    SdlDraw draw_;
    SdlOffscreen offscreen_;
    SdlGroups groups_;
    SdlUnderLayer under_;
    DrawList list_;
    ScratchPlan plan_;
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::vector<Page> pages_;  // this frame's, by the plan's page number
    SdlSurface frame_surface_;
    SDL_Texture* frame_ = nullptr;
    SDL_Texture* target_ = nullptr;  // this frame's: frame_, or null for the window
    int frame_w_ = 0, frame_h_ = 0;
    Affine2 to_pixels_;
    Color background_{0, 0, 0, 1};
    // What the frame target holds: the prints of its items and how it was drawn.
    std::vector<ItemPrint> prints_;
    struct Drawn {
        SDL_Texture* target = nullptr;
        int width = 0, height = 0;
        Affine2 to_pixels;
        Rect view;
        Color background;
        std::uint64_t in_bars = 0;  // the prints of what reaches into the bars
    } held_;
    bool redraw_all_ = true;
    bool first_into_window_ = false;
    bool frame_in_window_ = false;
    WindowKeeps window_keeps_ = WindowKeeps::No;
    int kept_seen_ = 0;                    // frames found whole in the window after their present
    std::optional<std::uint64_t> probed_;  // the print of the last of them
    std::optional<std::uint64_t> drawn_print_;  // of this frame, to be looked for once presented
    bool new_frame_ = false;
    std::vector<bool> drawn_;  // which of the last frame's items it drew
};

}  // namespace lq
