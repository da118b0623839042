#pragma once
// The pictures of cached groups for the SDL renderer (see cached_group.h).
// Once a frame is collected and its pictures uploaded, each group's run of
// items is replaced by one item showing the group's picture; the picture
// is drawn again first when the run changed other than by one transform of
// all of it, or is drawn much larger or smaller than the picture holds.
// Pictures of groups no frame draws any more are let go.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl/sdl_draw.h"
#include "engine/render/sdl/sdl_material.h"
#include "engine/render/sdl/sdl_textures.h"

namespace lq {

class CachedGroup;

class SdlGroups {
  public:
    using DrawItemFn =
        std::function<void(const DrawItem&, const Affine2& to_pixels, const SdlSurface& onto)>;
    SdlGroups(SdlDraw& draw, SdlTextures& textures) : draw_(draw), textures_(textures) {}

    // Replaces each group's run in `items` (world units, through `to_pixels`
    // into the frame), drawing a group's picture with `draw_item` when due.
    void replace(std::vector<DrawItem>& items, const Affine2& to_pixels, int frame_w, int frame_h,
                 const DrawItemFn& draw_item);
    // Where a group's picture is opaque, in its texture coordinates; empty
    // for any other texture.
    Rect core(const Texture& texture) const;
    // How many times a group's picture was drawn (tests count them).
    int bakes() const { return bakes_; }

  private:
    struct Baked {
        std::unique_ptr<Texture> picture;  // a render target
        std::vector<DrawItem> items;       // as drawn into it, positions in frame pixels
        // Each item's picture (live id and version) as drawn: the pointers
        // in `items` may since name another picture.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> pictures;
        Rect box;  // the frame pixels it was drawn from
        Rect core{{1, 1}, {0, 0}};
        bool seen = false;
    };
    // Whether items [first, last) are the baked ones moved by one transform
    // (`pose`, frame pixels to frame pixels) that neither enlarges them nor
    // shrinks them much.
    static bool moved_alike(const Baked& baked, const std::vector<DrawItem>& items,
                            std::size_t first, std::size_t last, const Affine2& to_pixels,
                            Affine2& pose);
    bool bake(Baked& baked, const std::vector<DrawItem>& items, std::size_t first, std::size_t last,
              const Affine2& to_pixels, int frame_w, int frame_h, const DrawItemFn& draw_item);
    static DrawItem shown(const Baked& baked, const Affine2& pose, const DrawItem& first,
                          const Affine2& to_pixels);

    SdlDraw& draw_;
    SdlTextures& textures_;
    std::unordered_map<const CachedGroup*, Baked> baked_;
    int bakes_ = 0;
};

}  // namespace lq
