#include "engine/render/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/banded_print.h"
#include "engine/render/frame_collector.h"
#include "engine/render/opaque_core.h"
#include "engine/render/sdl/sdl_material.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texel_detail.h"
#include "engine/runtime/engine.h"

namespace lq {
namespace {

constexpr int kFrameSlot = -1;
// Scratch pages are slots 0, 1, ...; a material nested in a masked run
// takes this one.
constexpr int kNestedSlot = 1000;
// Past this share of the view changed, the whole frame is drawn again.
constexpr float kWholeShare = 0.6f;
// Rectangles a frame draws again at most: small sparkles far apart are
// each drawn alone rather than with the space between them, and a few
// more clipped passes cost far less than that space.
constexpr int kMostRegions = 16;
// Scratch jobs queued between flushes: what the GPU holds for them meanwhile.
constexpr int kJobsPerFlush = 16;

GpuBlend item_blend(Blend blend) {
    switch (blend) {
        case Blend::Alpha:
            return GpuBlend::both(GpuFactor::One, GpuFactor::OneMinusSrcAlpha);
        case Blend::Additive:
            return {GpuFactor::One, GpuFactor::One, GpuFactor::One, GpuFactor::OneMinusSrcAlpha};
        case Blend::Multiply:
            return {GpuFactor::DstColor, GpuFactor::OneMinusSrcAlpha, GpuFactor::Zero,
                    GpuFactor::One};
    }
    return GpuBlend::both(GpuFactor::One, GpuFactor::OneMinusSrcAlpha);
}

// World units to window pixels as the camera sees them, then to the
// renderer's output pixels (which differ on high-density screens).
Affine2 world_to_pixels(const Camera& camera, int out_w, int out_h) {
    float ppu = camera.pixels_per_unit();
    Vec2 c = camera.viewport().center();
    Affine2 to_screen{
        ppu, 0, 0, -ppu, c.x - camera.position.x * ppu, c.y + camera.position.y * ppu};
    Vec2 scale{static_cast<float>(out_w) / camera.screen_width(),
               static_cast<float>(out_h) / camera.screen_height()};
    return Affine2::scale(scale) * to_screen;
}

float area_of(const Rect& r) {
    return (r.max.x - r.min.x) * (r.max.y - r.min.y);
}

// A picture tinted fully transparent leaves every blend's target as it
// was (a logo before it fades in): it is neither uploaded nor drawn.
bool shows_nothing(const DrawItem& item) {
    return !item.material && std::all_of(item.vertices.begin(), item.vertices.end(),
                                         [](const Vertex& v) { return v.color.a <= 0; });
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer),
      log_(log),
      textures_(renderer),
      draw_(renderer),
      offscreen_(draw_, textures_),
      groups_(draw_, textures_),
      under_(draw_, textures_) {}

void SdlRenderer::upload_pictures() {
    // Each picture and mask in as much detail as the most this frame shows
    // of it. What subtrees that hold detail ask counts only when no copy is
    // held yet: any copy there is serves them.
    struct Asked {
        float detail = 0, held = 0;
    };
    auto ask = [](Asked& asked, float detail, bool held) {
        float& most = held ? asked.held : asked.detail;
        most = std::max(most, detail);
    };
    std::unordered_map<const Texture*, Asked> pictures, mask_textures;
    std::vector<std::pair<const SpriteMask*, bool>> masks;
    for (const DrawItem& item : list_.items()) {
        if (item.texture) textures_.drawing(*item.texture);
        if (item.mask && item.mask->sprite && item.mask->sprite->drawable())
            textures_.drawing(*item.mask->sprite->texture);
        if (item.texture && !item.material && !shows_nothing(item))
            ask(pictures[item.texture],
                pixels_per_texel(item.vertices, to_pixels_, item.texture->width,
                                 item.texture->height),
                item.hold_detail);
        const SpriteMask* mask = item.mask;
        if (!mask || !mask->sprite || !mask->sprite->drawable()) continue;
        const std::pair<const SpriteMask*, bool> seen{mask, item.hold_detail};
        if (std::find(masks.begin(), masks.end(), seen) != masks.end()) continue;
        masks.push_back(seen);
        const Texture& t = *mask->sprite->texture;
        ask(mask_textures[&t], pixels_per_texel(mask->world_quad(), to_pixels_, t.width, t.height),
            item.hold_detail);
    }
    for (const DrawItem& item : list_.items()) {
        if (!item.texture || item.material || shows_nothing(item)) continue;
        const Asked& asked = pictures[item.texture];
        textures_.picture(*item.texture, textures_.holds_picture(*item.texture)
                                             ? asked.detail
                                             : std::max(asked.detail, asked.held));
    }
    for (const auto& [mask, held] : masks) {
        const Texture& t = *mask->sprite->texture;
        const Asked& asked = mask_textures[&t];
        textures_.mask(t, mask->alpha_cutoff,
                       textures_.holds_mask(t, mask->alpha_cutoff)
                           ? asked.detail
                           : std::max(asked.detail, asked.held));
    }
}

void SdlRenderer::render(Engine& engine) {
    new_frame_ = false;
    drawn_.clear();
    textures_.next_frame();
    textures_.sweep();
    // SDL gives the size of the current target; painting may have left one set.
    draw_.set_target(nullptr);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // Straight into the window, a frame spares a target of the window's
    // size and the copy across: the first frame, and every frame unless the
    // window is known not to keep them. A frame that moves from the window
    // to the target is drawn whole, as the target holds nothing yet.
    bool first = first_into_window_;
    frame_in_window_ = first || window_keeps_ != WindowKeeps::No;
    first_into_window_ = false;
    drawn_print_.reset();
    if (frame_in_window_ && frame_) {
        textures_.drop_scratch(kFrameSlot);
        frame_ = nullptr;
    }
    if (!frame_in_window_) {
        frame_ = textures_.scratch(w, h, kFrameSlot);
        if (!frame_) {
            if (!frame_failed_)
                log_.line(std::string("render: no frame target of ") + std::to_string(w) + "x" +
                          std::to_string(h) + ": " + SDL_GetError());
            frame_failed_ = true;
            redraw_all_ = true;
            return;
        }
    }
    target_ = frame_in_window_ ? nullptr : frame_;
    frame_w_ = w;
    frame_h_ = h;
    collect_frame(engine, list_);
    to_pixels_ = world_to_pixels(engine.camera, w, h);
    upload_pictures();
    groups_.replace(list_.items(), to_pixels_, w, h,
                    [this](const DrawItem& item, const Affine2& onto, const SdlSurface& surface) {
                        draw_item(item, onto, surface);
                    });
    // A copy made smaller draws a shade differently from the larger one the
    // kept frame shows: all of it again, so that no seam shows where a part is.
    if (textures_.fell_this_frame()) redraw_all_ = true;

    Rect view = engine.camera.viewport();
    Vec2 scale{static_cast<float>(w) / engine.camera.screen_width(),
               static_cast<float>(h) / engine.camera.screen_height()};
    view = pixel_box({{view.min.x * scale.x, view.min.y * scale.y},
                      {view.max.x * scale.x, view.max.y * scale.y}},
                     w, h);
    bool whole = false;
    std::vector<Rect> regions = regions_to_draw(view, whole);
    if (regions.empty()) return;

    const std::vector<DrawItem>& items = list_.items();
    drawn_.assign(items.size(), false);
    plan_ = plan_scratch(items, to_pixels_, view, w, h);
    size_pages();
    int prepared = 0;
    for (const ScratchJob& job : plan_.jobs) {
        if (!job.shown) continue;
        // Only what the regions will take from the page.
        Rect within{{1, 1}, {0, 0}};
        for (const Rect& r : regions) {
            if (!overlaps(r, job.box)) continue;
            Rect part{{std::max(r.min.x, job.box.min.x), std::max(r.min.y, job.box.min.y)},
                      {std::min(r.max.x, job.box.max.x), std::min(r.max.y, job.box.max.y)}};
            within =
                within.empty()
                    ? part
                    : Rect{
                          {std::min(within.min.x, part.min.x), std::min(within.min.y, part.min.y)},
                          {std::max(within.max.x, part.max.x), std::max(within.max.y, part.max.y)}};
        }
        if (within.empty()) continue;
        prepare(job, within);
        if (++prepared % kJobsPerFlush == 0) draw_.flush();
    }
    std::optional<std::size_t> cover;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (covers(items[i], view)) cover = i;
    under_.update(items, prints_, plan_, cover, regions, whole, to_pixels_, w, h,
                  [this](const DrawItem& item, const Affine2& onto, const SdlSurface& surface) {
                      draw_item(item, onto, surface);
                  });

    draw_.set_target(target_);
    if (whole) {
        draw_.fill(nullptr, background_);  // a clear: far cheaper than filling a rectangle
        fill_letterbox(view);
    }
    for (const Rect& region : regions) draw_region(region, whole, 0);

    draw_.set_target(nullptr);
    if (!frame_in_window_) {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    new_frame_ = true;
    // Looked for again in the window once presented (see presented()); not
    // the first frame's, which nothing should hold up.
    if (frame_in_window_ && window_keeps_ == WindowKeeps::Unknown && !first) {
        std::uint64_t print = 0;
        if (print_window(print)) drawn_print_ = print;
    }
}

std::vector<Rect> SdlRenderer::regions_to_draw(Rect view, bool& whole) {
    std::vector<ItemPrint> now = print_items(list_.items(), to_pixels_, view);
    // The bars are drawn only with a whole frame: one is due when what
    // reaches into them has moved or changed.
    std::uint64_t in_bars = 0;
    const bool bars =
        view.min.x > 0 || view.min.y > 0 || view.max.x < frame_w_ || view.max.y < frame_h_;
    for (std::size_t i = 0; bars && i < now.size(); ++i)
        if (list_.items()[i].into_bars) in_bars = in_bars * 1099511628211ull + now[i].print + 1;
    const Affine2& m = to_pixels_;
    const Affine2& was = held_.to_pixels;
    whole = redraw_all_ || held_.in_bars != in_bars || held_.target != target_ ||
            held_.width != frame_w_ || held_.height != frame_h_ || held_.view.min != view.min ||
            held_.view.max != view.max || held_.background != background_ || m.a != was.a ||
            m.b != was.b || m.c != was.c || m.d != was.d || m.tx != was.tx || m.ty != was.ty;
    std::vector<Rect> regions;
    if (!whole) {
        regions = changed_regions(prints_, now, kMostRegions);
        // Most of the view changed: one clear of all of it costs less than
        // filling and clipping the parts.
        float changed = 0;
        for (const Rect& r : regions) changed += (r.max.x - r.min.x) * (r.max.y - r.min.y);
        whole = changed > kWholeShare * (view.max.x - view.min.x) * (view.max.y - view.min.y);
        // Until the window is known to keep its frames, it may hold an older
        // one: a frame drawn into it is drawn whole.
        whole = whole || (!regions.empty() && !target_ && window_keeps_ == WindowKeeps::Unknown);
    }
    if (whole) regions = {view};
    prints_ = std::move(now);
    held_ = {target_, frame_w_, frame_h_, to_pixels_, view, background_, in_bars};
    redraw_all_ = false;
    return regions;
}

// Whether an item paints every pixel of `region` opaque: an untransformed
// opaque picture whose upright quad holds the region (a backdrop). What
// lies under it there need not be drawn.
bool SdlRenderer::covers(const DrawItem& item, const Rect& region) const {
    if (!item.texture || item.material || item.mask || item.blend != Blend::Alpha ||
        item.vertices.size() != 6 || !textures_.opaque(*item.texture))
        return false;
    Rect b = DrawList::bounds(item.vertices, to_pixels_);
    if (b.min.x > region.min.x || b.min.y > region.min.y || b.max.x < region.max.x ||
        b.max.y < region.max.y)
        return false;
    constexpr float kSlack = 0.01f;
    for (const Vertex& v : item.vertices) {
        Vec2 p = to_pixels_.apply(v.position);
        bool corner_x = std::abs(p.x - b.min.x) < kSlack || std::abs(p.x - b.max.x) < kSlack;
        bool corner_y = std::abs(p.y - b.min.y) < kSlack || std::abs(p.y - b.max.y) < kSlack;
        if (!corner_x || !corner_y || v.color.a < 1) return false;
    }
    return true;
}

// The whole pixels where an item alone decides the colour: where its
// picture's opaque core lands, drawn untinted over what is under it.
Rect SdlRenderer::opaque_box(const DrawItem& item) const {
    if (!item.texture || item.material || item.mask || item.blend != Blend::Alpha)
        return Rect{{1, 1}, {0, 0}};
    Rect core = groups_.core(*item.texture);
    if (core.empty()) core = textures_.core(*item.texture);
    return opaque_pixels(item.vertices, to_pixels_, core);
}

void SdlRenderer::draw_region(Rect region, bool whole, int depth) {
    // Parts of a region this small are not worth a pass of their own.
    constexpr float kLeastShare = 0.25f;
    constexpr float kLeastSide = 24;
    constexpr int kMostSplits = 2;
    const std::vector<DrawItem>& items = list_.items();
    // Drawing starts at the last item that covers the region; with none,
    // at the background. A later item whose opaque core covers a good part
    // of it (a card over the backdrop) splits it: there drawing starts at
    // that item, and the rest is drawn as regions of their own.
    std::size_t start = 0;
    bool covered = false, start_opaque = false;
    std::size_t partial = items.size();
    Rect inner{{1, 1}, {0, 0}};
    std::size_t next_job = 0;
    const float least = kLeastShare * area_of(region);
    for (std::size_t i = 0; i < items.size();) {
        if (next_job < plan_.jobs.size() && plan_.jobs[next_job].first == i) {
            i = plan_.jobs[next_job++].last;
            continue;
        }
        if (overlaps(prints_[i].box, region)) {
            Rect core = intersection(under_.holds(i) ? under_.box() : opaque_box(items[i]), region);
            bool all = core.min == region.min && core.max == region.max;
            if (all || covers(items[i], region)) {
                start = i;
                covered = true;
                start_opaque = all;
                partial = items.size();
            } else if (core.max.x - core.min.x >= kLeastSide &&
                       core.max.y - core.min.y >= kLeastSide && area_of(core) >= least) {
                partial = i;
                inner = core;
            }
        }
        ++i;
    }
    if (partial < items.size() && depth < kMostSplits) {
        draw_from(inner, partial, true);
        const Rect pieces[] = {{region.min, {region.max.x, inner.min.y}},
                               {{region.min.x, inner.max.y}, region.max},
                               {{region.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                               {{inner.max.x, inner.min.y}, {region.max.x, inner.max.y}}};
        for (const Rect& piece : pieces)
            if (piece.max.x > piece.min.x && piece.max.y > piece.min.y)
                draw_region(piece, whole, depth + 1);
        return;
    }
    draw_.set_target(target_, &region);
    if (!whole && !covered) draw_.fill(&region, background_);
    draw_from(region, start, start_opaque);
}

void SdlRenderer::draw_from(Rect region, std::size_t start, bool start_opaque) {
    const std::vector<DrawItem>& items = list_.items();
    draw_.set_target(target_, &region);
    frame_surface_ = {target_, frame_w_, frame_h_, region};
    std::size_t next_job = 0;
    for (std::size_t i = 0; i < items.size();) {
        if (next_job < plan_.jobs.size() && plan_.jobs[next_job].first == i) {
            const ScratchJob& job = plan_.jobs[next_job++];
            if (job.shown && i >= start && overlaps(job.box, region)) {
                composite(job);
                std::fill(drawn_.begin() + static_cast<std::ptrdiff_t>(job.first),
                          drawn_.begin() + static_cast<std::ptrdiff_t>(job.last), true);
            }
            i = job.last;
            continue;
        }
        if (i >= start && overlaps(prints_[i].box, region)) {
            // An opaque start over the picture of the layers up to it: the
            // picture alone, as they drew it.
            if (start_opaque && i == start && under_.holds(i))
                under_.draw();
            else
                draw_item(items[i], to_pixels_, frame_surface_, start_opaque && i == start);
            drawn_[i] = true;
        }
        ++i;
    }
}

// The bars show what the scene marks to reach into them (its backdrop, a
// tray along an edge) mirrored at the view's edges, so a window wider or
// taller than the view shows one room without a seam, a shade darker, as
// out of play; only the view itself takes input.
void SdlRenderer::fill_letterbox(Rect view) {
    float w = static_cast<float>(frame_w_), h = static_cast<float>(frame_h_);
    struct Bar {
        Rect pixels;
        Affine2 mirror;  // the view's edge folded over into the bar
    };
    const Bar bars[] = {
        {{{0, 0}, {view.min.x, h}}, {-1, 0, 0, 1, 2 * view.min.x, 0}},
        {{{view.max.x, 0}, {w, h}}, {-1, 0, 0, 1, 2 * view.max.x, 0}},
        {{{view.min.x, 0}, {view.max.x, view.min.y}}, {1, 0, 0, -1, 0, 2 * view.min.y}},
        {{{view.min.x, view.max.y}, {view.max.x, h}}, {1, 0, 0, -1, 0, 2 * view.max.y}}};
    const std::vector<DrawItem>& items = list_.items();
    // What a later picture hides in the view (a video over the screen) is
    // not shown beside it either.
    std::size_t first = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (covers(items[i], view)) first = i;
    const bool reached =
        std::any_of(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(),
                    [](const DrawItem& item) { return item.into_bars; });
    for (const Bar& bar : bars) {
        const Rect& r = bar.pixels;
        if (!(r.max.x > r.min.x && r.max.y > r.min.y)) continue;
        draw_.fill(&r, kLetterbox);
        if (!reached) continue;
        draw_.set_target(target_, &r);
        const SdlSurface surface{target_, frame_w_, frame_h_, r};
        for (std::size_t i = first; i < items.size(); ++i)
            if (items[i].into_bars) draw_item(items[i], bar.mirror * to_pixels_, surface, false);
        SdlDraw::Style shade;
        shade.blend = item_blend(Blend::Alpha);
        shade.premultiply = true;
        draw_.triangles(DrawList::quad(Affine2{}, r, {{0, 0}, {1, 1}}, kBarShade), Affine2{},
                        shade);
    }
    draw_.set_target(target_);
}

void SdlRenderer::draw_item(const DrawItem& item, const Affine2& to_pixels,
                            const SdlSurface& surface, bool opaque_here) {
    if (item.material) {
        // Only a material inside a masked run gets here with coverage
        // textures; it takes a scratch of its own.
        draw_with_material(draw_, textures_, surface, item.vertices, to_pixels, *item.material,
                           nullptr, kNestedSlot);
        return;
    }
    if (shows_nothing(item)) return;
    SdlDraw::Style style;
    if (item.texture) {
        style.texture = textures_.picture(*item.texture);
        if (!style.texture) return;
    }
    style.blend = item_blend(item.blend);
    // An opaque picture drawn opaque covers what is under it: no blending,
    // which spares llvmpipe reading the target (a background is a whole
    // screen); so does any picture clipped to its opaque core.
    if (opaque_here ||
        (item.blend == Blend::Alpha && item.texture && textures_.opaque(*item.texture) &&
         std::all_of(item.vertices.begin(), item.vertices.end(),
                     [](const Vertex& v) { return v.color.a >= 1; })))
        style.blend = GpuBlend::both(GpuFactor::One, GpuFactor::Zero);
    style.premultiply = true;
    draw_.triangles(item.vertices, to_pixels, style);
}

// A page is planned frame-sized, but what is packed on it is often far
// smaller; a target of only that much is quicker to make (llvmpipe clears
// every new texture) and holds less memory. A page too small for what it
// must hold is made again frame-sized, once (see SdlTextures::scratch_at_least).
void SdlRenderer::size_pages() {
    constexpr int kStep = 256;
    pages_.assign(static_cast<std::size_t>(plan_.pages), Page{});
    std::vector<Vec2> used(pages_.size());
    for (const ScratchJob& job : plan_.jobs) {
        if (!job.shown) continue;
        Vec2& u = used[static_cast<std::size_t>(job.page)];
        u = {std::max(u.x, job.box.max.x + job.offset.x),
             std::max(u.y, job.box.max.y + job.offset.y)};
    }
    auto stepped = [](float v, int most) {
        return std::min(most, (static_cast<int>(std::ceil(v)) + kStep - 1) / kStep * kStep);
    };
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        Page& page = pages_[p];
        int w = stepped(used[p].x, frame_w_), h = stepped(used[p].y, frame_h_);
        page.texture = textures_.scratch_at_least(w, h, frame_w_, frame_h_, static_cast<int>(p),
                                                  page.width, page.height);
    }
}

// Into the job's place on its page: the masked layers times the mask's
// coverage, or a material's colour times its coverage textures.
void SdlRenderer::prepare(const ScratchJob& job, Rect within) {
    const Page& on = pages_[static_cast<std::size_t>(job.page)];
    SDL_Texture* page = on.texture;
    if (!page) return;
    Rect place{within.min + job.offset, within.max + job.offset};
    draw_.set_target(page, &place);
    draw_.fill(&place, Color{0, 0, 0, 0});
    Affine2 onto_page = Affine2::translate(job.offset) * to_pixels_;
    const DrawItem& first = list_.items()[job.first];
    if (!first.mask) {
        shade_material(draw_, textures_, first.vertices, onto_page, *first.material, nullptr);
        return;
    }
    SdlSurface surface{page, on.width, on.height, place};
    for (std::size_t i = job.first; i < job.last; ++i)
        if (overlaps(prints_[i].box, within)) draw_item(list_.items()[i], onto_page, surface);
    const SpriteMask& mask = *first.mask;
    SdlDraw::Style clip;
    if (mask.sprite && mask.sprite->drawable())
        clip.texture = textures_.mask(*mask.sprite->texture, mask.alpha_cutoff);
    if (!clip.texture) {
        // A mask without a picture covers nothing: nothing is inside it.
        if (!first.mask_outside) draw_.fill(&place, Color{0, 0, 0, 0});
        return;
    }
    GpuFactor keep = first.mask_outside ? GpuFactor::OneMinusSrcAlpha : GpuFactor::SrcAlpha;
    clip.blend = {GpuFactor::Zero, keep, GpuFactor::Zero, keep};
    draw_.triangles(mask.world_quad(), onto_page, clip);
}

void SdlRenderer::composite(const ScratchJob& job) {
    const Page& on = pages_[static_cast<std::size_t>(job.page)];
    SDL_Texture* page = on.texture;
    if (!page) return;
    draw_.set_target(target_, &frame_surface_.clip);
    Vec2 size{static_cast<float>(on.width), static_cast<float>(on.height)};
    const DrawItem& first = list_.items()[job.first];
    if (!first.mask) {
        composite_material(draw_, page, size, job.offset, first.vertices, to_pixels_,
                           *first.material);
        return;
    }
    SdlDraw::PixelUv read{job.offset, size};
    SdlDraw::Style out;
    out.texture = page;
    out.uv_from_pixels = &read;
    std::vector<Vertex> outline = first.mask->world_quad();
    if (first.mask_outside || outline.empty()) {
        Color white{};
        const Rect& b = job.box;
        Vertex tl{b.min, white, {}}, tr{{b.max.x, b.min.y}, white, {}};
        Vertex br{b.max, white, {}}, bl{{b.min.x, b.max.y}, white, {}};
        draw_.triangles({tl, tr, br, tl, br, bl}, Affine2{}, out);
        return;
    }
    // Through the outline itself: nothing outside the mask's quad is taken,
    // whatever the layers drew there.
    draw_.triangles(outline, to_pixels_, out);
}

bool SdlRenderer::read_rows(SDL_Texture* target, int y, int rows, std::vector<std::uint8_t>& out) {
    draw_.set_target(target);
    out.resize(static_cast<std::size_t>(frame_w_) * rows * 4);
    SDL_Rect band{0, y, frame_w_, rows};
    bool ok = SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_RGBA32, out.data(),
                                   frame_w_ * 4) == 0;
    draw_.set_target(nullptr);
    // A screenshot is opaque, as the screen is, even where a material's
    // blend left the frame's alpha below one.
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return ok;
}

bool SdlRenderer::read_frame(Image& out) {
    if (!frame_ && !frame_in_window_) return false;
    out.width = frame_w_;
    out.height = frame_h_;
    return read_rows(frame_in_window_ ? nullptr : frame_, 0, frame_h_, out.rgba);
}

bool SdlRenderer::print_window(std::uint64_t& print) {
    constexpr int kBandRows = 64;
    return print_in_bands(
        frame_h_, kBandRows,
        [this](int y, int rows, std::vector<std::uint8_t>& out) {
            return read_rows(nullptr, y, rows, out);
        },
        print);
}

// The window holds a frame it was given only if, after the present, it
// still shows that frame and not the one before it: a frame that differs
// from the last one looked at must be found there whole. Of each only a
// print is kept, read a band at a time.
void SdlRenderer::presented() {
    constexpr int kKeptToTrust = 3;
    if (window_keeps_ != WindowKeeps::Unknown || !drawn_print_) return;
    std::uint64_t print = 0;
    bool kept = print_window(print) && print == *drawn_print_;
    drawn_print_.reset();
    if (!kept) {
        window_keeps_ = WindowKeeps::No;
        probed_.reset();
        return;
    }
    if (probed_ && print != *probed_) ++kept_seen_;
    probed_ = print;
    if (kept_seen_ < kKeptToTrust) return;
    window_keeps_ = WindowKeeps::Yes;
    probed_.reset();
}

}  // namespace lq
