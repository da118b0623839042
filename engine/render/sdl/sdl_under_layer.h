#pragma once
// The layers at the bottom of a frame that stand still while something
// moves over them: a backdrop with a glow laid over it, under a pulsing
// button. Once they have stood still for a few frames, the backdrop and
// every layer up to the one over which the frame is drawn again the most
// are drawn into a picture of that layer's box, and a region drawn again
// there starts from that picture, copied pixel for pixel, instead of from
// each of the layers: one opaque layer where there were several blended
// ones. The picture is let go as soon as one of its layers changes.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/dirty_region.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl/scratch_plan.h"
#include "engine/render/sdl/sdl_draw.h"
#include "engine/render/sdl/sdl_material.h"
#include "engine/render/sdl/sdl_textures.h"

namespace lq {

class SdlUnderLayer {
  public:
    using DrawItemFn =
        std::function<void(const DrawItem&, const Affine2& to_pixels, const SdlSurface& onto)>;
    SdlUnderLayer(SdlDraw& draw, SdlTextures& textures) : draw_(draw), textures_(textures) {}

    // Frames a picture's layers stand still before it is drawn: half a
    // second, so that layers which change now and then do not make and
    // let go a picture each time.
    static constexpr int kSteadyFrames = 30;

    // For each frame once its regions and scratch plan are known: `cover`
    // is the last item painting the whole view opaque (none: no picture).
    // A frame drawn whole lets the picture go.
    void update(const std::vector<DrawItem>& items, const std::vector<ItemPrint>& prints,
                const ScratchPlan& plan, std::optional<std::size_t> cover,
                const std::vector<Rect>& regions, bool whole, const Affine2& to_pixels, int frame_w,
                int frame_h, const DrawItemFn& draw_item);

    // Whether the picture holds the frame's pixels under item `i` and below
    // it, over box(); only then may draw() stand for those items.
    bool holds(std::size_t i) const { return picture_ && i == top_; }
    Rect box() const { return box_; }
    // Onto the current target and clip: the picture at its place, as it is.
    void draw();
    // Off: every frame draws each layer (to compare the two).
    void set_enabled(bool enabled) { enabled_ = enabled; }

  private:
    void let_go();

    SdlDraw& draw_;
    SdlTextures& textures_;
    bool enabled_ = true;
    SDL_Texture* picture_ = nullptr;
    std::size_t top_ = 0;    // the highest item it holds
    Rect box_;               // frame pixels, whole
    Vec2 used_;              // the share of the picture's texture it fills
    std::uint64_t key_ = 0;  // of what the picture holds
    std::uint64_t last_key_ = 0;
    int steady_ = 0;  // frames the layers it would hold stood still
};

}  // namespace lq
