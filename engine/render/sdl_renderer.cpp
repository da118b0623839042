/*
 * Composes each frame in an offscreen texture and then copies it to the window. render collects
 * the engine's draw items, sets the world-to-pixel transform that the item drawing reads, and
 * walks the list in order. Neighbouring items under the same mask are drawn together into a
 * scratch target, cut by the mask and laid onto the frame as one. read_frame takes its pixels from
 * that same offscreen texture, so it needs a render before it.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/render/frame_collector.h"
#include "engine/render/sdl_material.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/engine.h"

namespace lq {
namespace {

// A slot apart from 0 and 1, which masks and materials use while the frame is being drawn, so
// their scratch targets never replace it.
constexpr int kFrameSlot = -1;

// Source colours arrive premultiplied, hence One where straight colour would need SrcAlpha.
// Multiply with source 0.4 at alpha 0.8 over 0.5 gives 0.4 * 0.5 + 0.5 * 0.2 = 0.3 and leaves the
// target's alpha alone.
GpuBlend item_blend(Blend blend) {
    switch (blend) {
        case Blend::Alpha: return GpuBlend::both(GpuFactor::One, GpuFactor::OneMinusSrcAlpha);
        case Blend::Additive: return {GpuFactor::One, GpuFactor::One, GpuFactor::One, GpuFactor::OneMinusSrcAlpha};
        case Blend::Multiply: return {GpuFactor::DstColor, GpuFactor::OneMinusSrcAlpha, GpuFactor::Zero, GpuFactor::One};
    }
    return GpuBlend::both(GpuFactor::One, GpuFactor::OneMinusSrcAlpha);
}

// World units to window pixels as the camera sees them, then to the
// renderer's output pixels (which differ on high-density screens).
Affine2 world_to_pixels(const Camera& camera, int out_w, int out_h) {
    float ppu = camera.pixels_per_unit();
    Vec2 c = camera.viewport().center();
    // World y points up and pixel y down, so y is negated. The camera's position lands on the
    // viewport's centre: with ppu 100, centre (400, 300) and camera (1, 2), world point (1, 2)
    // gives x = 100 + 400 - 100 = 400 and y = -200 + 300 + 200 = 300.
    Affine2 to_screen{ppu, 0, 0, -ppu, c.x - camera.position.x * ppu, c.y + camera.position.y * ppu};
    Vec2 scale{static_cast<float>(out_w) / camera.screen_width(), static_cast<float>(out_h) / camera.screen_height()};
    return Affine2::scale(scale) * to_screen;
}

Rect intersect(Rect a, Rect b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetLibrary& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log), textures_(renderer), draw_(renderer),
      offscreen_(draw_, textures_) {}

void SdlRenderer::upload_library() {
    for (auto& [name, texture] : assets_.textures()) textures_.picture(*texture);
}

void SdlRenderer::render(Engine& engine) {
    // SDL gives the size of the current target; painting may have left one set.
    draw_.set_target(nullptr);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    frame_ = textures_.scratch(w, h, kFrameSlot);
    if (!frame_) {
        // The flag keeps a failure that lasts from writing a line every frame.
        if (!frame_failed_) log_.line(std::string("render: no frame target of ") + std::to_string(w) + "x" +
                                      std::to_string(h) + ": " + SDL_GetError());
        frame_failed_ = true;
        return;
    }
    upload_library();
    frame_w_ = w;
    frame_h_ = h;
    collect_frame(engine, list_);
    to_pixels_ = world_to_pixels(engine.camera, w, h);

    Rect view = engine.camera.viewport();
    Vec2 scale{static_cast<float>(w) / engine.camera.screen_width(),
               static_cast<float>(h) / engine.camera.screen_height()};
    view = pixel_box({{view.min.x * scale.x, view.min.y * scale.y}, {view.max.x * scale.x, view.max.y * scale.y}}, w, h);
    SdlSurface surface{frame_, w, h, view};
    draw_.set_target(frame_);
    // The whole target is cleared before the clip is set, so the bars around the view get their
    // colour too; after that, drawing stays within the view.
    draw_.fill(nullptr, kLetterbox);
    draw_.fill(&view, background_);
    draw_.set_target(frame_, &view);

    const std::vector<DrawItem>& items = list_.items();
    for (std::size_t i = 0; i < items.size();) {
        if (!items[i].mask) {
            draw_item(items[i++], surface, 0);
            continue;
        }
        // Only neighbours are grouped, which keeps the drawing order: masks A, A, none, A make two
        // groups with the unmasked item between them.
        std::size_t j = i + 1;
        while (j < items.size() && items[j].mask == items[i].mask && items[j].mask_outside == items[i].mask_outside) ++j;
        draw_masked(items.data() + i, items.data() + j, surface);
        i = j;
    }

    draw_.set_target(nullptr);
    // The frame replaces what the window held, whatever alpha the frame ended up with.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

void SdlRenderer::draw_item(const DrawItem& item, const SdlSurface& surface, int slot) {
    if (item.material) {
        draw_with_material(draw_, textures_, surface, item.vertices, to_pixels_, *item.material, nullptr, slot);
        return;
    }
    SdlDraw::Style style;
    if (item.texture) {
        style.texture = textures_.picture(*item.texture);
        // An item whose picture cannot be had is skipped; going on would draw its triangles as
        // plain colour.
        if (!style.texture) return;
    }
    style.blend = item_blend(item.blend);
    style.premultiply = true;
    draw_.triangles(item.vertices, to_pixels_, style);
}

void SdlRenderer::draw_masked(const DrawItem* first, const DrawItem* last, const SdlSurface& surface) {
    const SpriteMask& mask = *first->mask;
    const bool outside = first->mask_outside;
    std::vector<Vertex> outline = mask.world_quad();
    SDL_Texture* coverage = outline.empty() ? nullptr : textures_.mask(*mask.sprite->texture, mask.alpha_cutoff);
    if (!coverage) {
        // Without coverage nothing counts as inside the mask: items meant for the inside vanish,
        // and those meant for the outside are drawn unclipped.
        if (outside)
            for (const DrawItem* item = first; item != last; ++item) draw_item(*item, surface, 0);
        return;
    }
    // Outside items may show anywhere in the clip, so the box is all of it; inside items need only
    // the part the mask's bounds reach.
    Rect box = outside ? surface.clip
                       : pixel_box(intersect(transformed_bounds(to_pixels_, mask.world_bounds()), surface.clip),
                                   surface.width, surface.height);
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
    SDL_Texture* scratch = textures_.scratch(surface.width, surface.height, 0);
    if (!scratch) return;

    SdlSurface layers{scratch, surface.width, surface.height, box};
    draw_.set_target(scratch, &box);
    draw_.fill(&box, Color{0, 0, 0, 0});
    // Slot 1, because slot 0 holds the layers being gathered here and a material with coverage
    // textures needs a scratch of its own.
    for (const DrawItem* item = first; item != last; ++item) draw_item(*item, layers, 1);

    SdlDraw::Style clip;
    clip.texture = coverage;
    GpuFactor keep = outside ? GpuFactor::OneMinusSrcAlpha : GpuFactor::SrcAlpha;
    // Colour and alpha are scaled alike, which keeps premultiplied layers consistent. At coverage
    // 0.25 the inside case keeps a quarter and the outside case three quarters.
    clip.blend = {GpuFactor::Zero, keep, GpuFactor::Zero, keep};
    draw_.triangles(outline, to_pixels_, clip);

    draw_.set_target(surface.target, &surface.clip);
    Vec2 size{static_cast<float>(surface.width), static_cast<float>(surface.height)};
    SdlDraw::Style out;
    out.texture = scratch;
    out.uv_from_pixels = &size;
    if (outside) {
        Color white{};
        Vertex tl{box.min, white, {}}, tr{{box.max.x, box.min.y}, white, {}};
        Vertex br{box.max, white, {}}, bl{{box.min.x, box.max.y}, white, {}};
        // The corners are already pixels, hence the identity transform. The whole box is taken,
        // since outside layers also lie beyond the mask's quad.
        draw_.triangles({tl, tr, br, tl, br, bl}, Affine2{}, out);
    } else {
        // Through the outline itself: nothing outside the mask's quad is
        // taken, whatever the layers drew there.
        draw_.triangles(outline, to_pixels_, out);
    }
}

bool SdlRenderer::read_frame(Image& out) {
    if (!frame_) return false;
    draw_.set_target(frame_);
    out.width = frame_w_;
    out.height = frame_h_;
    // Four bytes per pixel, widened before multiplying so that the product is not computed in int.
    // On a failed read the image keeps this new size although the result is false.
    out.rgba.resize(static_cast<std::size_t>(frame_w_) * frame_h_ * 4);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), frame_w_ * 4) == 0;
    draw_.set_target(nullptr);
    // A screenshot is opaque, as the screen is, even where a material's
    // blend left the frame's alpha below one.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return ok;
}

}  // namespace lq
