#include "engine/render/sdl/sdl_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/freed_memory.h"
#include "engine/core/startup_trace.h"
#include "engine/render/opaque_core.h"
#include "engine/render/texture_views.h"

namespace lq {

namespace {

// Pictures and canvases are drawn scaled and turned: filtered. Scratch
// targets are only ever read one texel per pixel, where filtering changes
// nothing but costs llvmpipe a good part of a full-screen copy.
SDL_Texture* create(SDL_Renderer* renderer, int access, int w, int h, bool filtered = true) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, w, h);
    if (t) SDL_SetTextureScaleMode(t, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

bool all_opaque(const std::uint8_t* pixels, std::size_t size) {
    for (std::size_t i = 3; i < size; i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

// A copy a little coarser than asked for looks the same.
constexpr float kSlack = 1.05f;
constexpr float kSteps = 8;
// A zoom passes a copy's detail a step at a time: a frame asks for a few
// hundredths more than the last, a few tenths when a loaded machine draws
// one frame in three. Asked for more than this at once, the picture was
// shown somewhere larger (the studio's hand back beside the hint's little
// one), not zoomed.
constexpr float kZoomStep = 1.5f;

// The share of its size a copy is made at for `detail`. Once a zoom needs
// more detail than a copy has (`grown`), the whole texture, so that one that
// grows on screen is not read again at every step.
float share_for(float detail, bool grown) {
    // A detail of 0.3 gives ceil(2.4) / 8 = 0.375, and anything above 0.875 gives the whole
    // texture. So does 0, which asks for no detail in particular.
    if (grown || detail <= 0) return 1;
    return std::min(1.0f, std::ceil(detail * kSteps) / kSteps);
}

// Whether a copy held as `held`, asked for `detail` it does not have, is
// passed by a zoom rather than shown larger.
bool zoomed(float held_share, float detail) {
    return detail <= held_share * kZoomStep;
}

// Pixels of w x h at `share` of that size: halved while at least twice as
// large, so that filtering between the four texels around each centre
// passes none over, then filtered to the size, which goes to w and h. Empty
// (w and h as they were) when SDL cannot.
std::vector<std::uint8_t> shrunk(const std::vector<std::uint8_t>& px, int& w, int& h, float share) {
    int width = std::max(1, static_cast<int>(std::ceil(w * share)));
    int height = std::max(1, static_cast<int>(std::ceil(h * share)));
    int from_w = w, from_h = h;
    std::vector<std::uint8_t> halved;
    // At a share of 0.375, 1000 x 600 aims for 375 x 225: one halving gives 500 x 300 and the
    // stretch below does the rest. halved_pixels() has to lower from_w and from_h itself, or the
    // loop would not end.
    while (from_w >= 2 * width && from_h >= 2 * height)
        halved = halved_pixels(halved.empty() ? px : halved, from_w, from_h);
    std::vector<std::uint8_t> out;
    // Halving can land exactly on the size, as 1000 x 600 does at 0.125. A picture so small that
    // rounding up leaves its size as it was, such as 1 x 1, is never halved: the result is then
    // empty, and picture() and mask() upload the whole pixels.
    if (from_w == width && from_h == height) {
        out = std::move(halved);
    } else {
        const std::vector<std::uint8_t>& from = halved.empty() ? px : halved;
        out.resize(static_cast<std::size_t>(width) * height * 4);
        // Both surfaces only wrap the vectors' memory, so the vectors have to outlive them, and
        // freeing a surface leaves the pixels alone.
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(from.data()), from_w,
                                               from_h, 32, from_w * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!src || !dst || SDL_SoftStretchLinear(src, nullptr, dst, nullptr) != 0) out.clear();
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
    if (!out.empty()) {
        w = width;
        h = height;
    }
    return out;
}

void destroy(SDL_Texture*& t) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
}

std::size_t bytes_of(SDL_Texture* t) {
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
    return static_cast<std::size_t>(w) * h * 4;
}

}  // namespace

// Has to run while the SDL_Renderer still exists, because SDL_DestroyRenderer frees the textures
// made with it.
SdlTextures::~SdlTextures() {
    for (auto& [id, c] : copies_) destroy_copies(c);
    for (auto& [slot, s] : scratch_) destroy(s.texture);
}

std::size_t SdlTextures::destroy_copies(Copies& c) {
    std::size_t bytes = 0;
    for (SDL_Texture** t : {&c.target, &c.picture, &c.straight, &c.mask}) {
        bytes += bytes_of(*t);
        destroy(*t);
    }
    return bytes;
}

void SdlTextures::sweep() {
    std::size_t freed = 0;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (Trackable::alive(it->first)) {
            ++it;
            continue;
        }
        freed += destroy_copies(it->second);
        it = copies_.erase(it);
    }
    if (freed >= kGiveBackFrom) give_back_freed_pages();
}

SdlTextures::Copies& SdlTextures::copies_of(const Texture& texture) {
    auto it = copies_.find(texture.live_id());
    if (it != copies_.end()) return it->second;
    // The sweep leaves references to the copies of live textures valid, since an unordered_map
    // moves no entry when others are erased or added.
    sweep();
    return copies_[texture.live_id()];
}

const SdlTextures::Copies* SdlTextures::find(const Texture& texture) const {
    auto it = copies_.find(texture.live_id());
    return it == copies_.end() ? nullptr : &it->second;
}

SdlTextures::Copies* SdlTextures::find(const Texture& texture) {
    auto it = copies_.find(texture.live_id());
    return it == copies_.end() ? nullptr : &it->second;
}

void SdlTextures::next_frame() {
    ++frame_;
    falls_ = 0;
    // Straight copies and render targets have no Held, so they stay however long they go undrawn,
    // while their texture lives.
    for (auto& [id, c] : copies_) {
        drop_if_unseen(c.picture, c.picture_held);
        drop_if_unseen(c.mask, c.mask_held);
    }
}

SdlTextures::Held SdlTextures::held_at(const Held& was, float share) const {
    Held now;
    now.share = share;
    now.rest = share > was.share ? std::min(was.rest, was.share) : share;
    now.drawn = frame_;
    return now;
}

void SdlTextures::drop_if_unseen(SDL_Texture*& copy, const Held& held) {
    // A zoomed copy last drawn in frame 100 goes at the start of frame 191. With the pointer null,
    // the next request finds no current copy and so sizes the new one by its detail instead of
    // making it whole.
    if (copy && held.share > held.rest && frame_ - held.drawn > kSettleFrames) destroy(copy);
}

void SdlTextures::drawing(const Texture& texture) {
    if (Copies* c = find(texture)) {
        c->picture_held.drawn = frame_;
        c->mask_held.drawn = frame_;
    }
}

void SdlTextures::make_room() {
    if (room_made_ == frame_) return;
    room_made_ = frame_;
    std::size_t freed = 0;
    for (auto& [id, c] : copies_) {
        if (c.picture && frame_ - c.picture_held.drawn >= kUnseenFrames) {
            freed += bytes_of(c.picture);
            destroy(c.picture);
        }
        if (c.mask && frame_ - c.mask_held.drawn >= kUnseenFrames) {
            freed += bytes_of(c.mask);
            destroy(c.mask);
        }
    }
    if (freed >= kGiveBackFrom) give_back_freed_pages();
}

// A whole copy serves even a picture drawn larger than its pixels (a soft
// glow scaled up): there is no more detail to read, and asking again read
// the file at every frame.
bool SdlTextures::serves(const Held& held, float detail) {
    return held.share >= 1 || detail <= held.share * kSlack;
}

bool SdlTextures::due_to_fall(Held& held, float detail) {
    held.drawn = frame_;
    if (detail <= 0) return false;  // asks for no detail in particular: any copy serves
    // Compares the size that would be made with the size held, so that a copy is not replaced by
    // an equal one: a whole copy drawn at 0.9 rounds up to 1 and stays. One such frame ends the
    // wait.
    if (share_for(detail, false) >= held.share) {
        held.since = -1;
        return false;
    }
    if (held.since < 0) {
        held.since = frame_;
        held.most = detail;
    } else {
        // The new copy has to serve all the frames of the wait, so the largest detail sizes it:
        // frames asking for 0.3 and 0.42 lead to 0.5.
        held.most = std::max(held.most, detail);
    }
    // A wait begun in frame 100 is over in frame 190. If another copy has used up this frame's
    // turn, since stays as it is and this copy is due again when next asked for.
    return frame_ - held.since >= kSettleFrames && falls_ < kFallsPerFrame;
}

SDL_Texture* SdlTextures::upload(SDL_Texture*& slot, std::uint64_t& slot_version,
                                 const Texture& texture, const std::uint8_t* pixels, int width,
                                 int height) {
    if (slot && slot_version == texture.version) return slot;
    make_room();
    int w = 0, h = 0;
    if (slot) SDL_QueryTexture(slot, nullptr, nullptr, &w, &h);
    if (!slot || w != width || h != height) {
        destroy(slot);
        slot = create(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!slot) return nullptr;
    }
    SDL_UpdateTexture(slot, nullptr, pixels, width * 4);
    slot_version = texture.version;
    return slot;
}

SDL_Texture* SdlTextures::picture(const Texture& texture) {
    return picture(texture, 0);
}

void SdlTextures::shrink_ahead(const Image& picture, float detail, Texture::Smaller& out) {
    out.share = share_for(detail, false);
    if (out.share >= 1) return;
    out.width = picture.width;
    out.height = picture.height;
    out.pixels = shrunk(picture.rgba, out.width, out.height, out.share);
    out.opaque = all_opaque(out.pixels.data(), out.pixels.size());
}

SDL_Texture* SdlTextures::picture(const Texture& texture, float detail) {
    Copies* held = find(texture);
    if (held && held->target) return held->target;
    bool current = held && held->picture && held->picture_version == texture.version;
    bool fall = false;
    if (current && serves(held->picture_held, detail)) {
        if (!due_to_fall(held->picture_held, detail)) return held->picture;
        fall = true;
    }
    Texture::Smaller ahead;
    if (!current && !texture.has_pixels() && texture.take_smaller &&
        texture.take_smaller(share_for(detail, false), ahead)) {
        Copies& c = copies_of(texture);
        SDL_Texture* t = upload(c.picture, c.picture_version, texture, ahead.pixels.data(),
                                ahead.width, ahead.height);
        note_opacity(c, ahead.pixels.data(), ahead.width, ahead.height, ahead.opaque);
        c.picture_held = held_at(c.picture_held, ahead.share);
        startup_mark("picture: uploaded smaller", texture.name.c_str());
        return t;
    }
    if (!texture.pixels_ready()) {
        if (!current) return nullptr;
        held->picture_held.since = -1;  // not read this time: the wait starts again
        return held->picture;
    }
    Copies& c = copies_of(texture);
    bool opaque = all_opaque(texture.pixels.data(), texture.pixels.size());
    if (current) c.picture_version = 0;
    bool grown = current && !fall && zoomed(c.picture_held.share, detail);
    float share = fall ? share_for(c.picture_held.most, false) : share_for(detail, grown);
    int w = texture.width, h = texture.height;
    std::vector<std::uint8_t> px;
    if (share < 1) px = shrunk(texture.pixels, w, h, share);
    if (px.empty())
        share = 1;
    else
        texture.release_pixels();  // not held beside the copy and its upload
    note_opacity(c, px.empty() ? texture.pixels.data() : px.data(), w, h, opaque);
    SDL_Texture* t = upload(c.picture, c.picture_version, texture,
                            px.empty() ? texture.pixels.data() : px.data(), w, h);
    c.picture_held = held_at(c.picture_held, share);
    falls_ += fall ? 1 : 0;
    startup_mark("picture: uploaded", texture.name.c_str());
    texture.release_pixels();
    return t;
}

bool SdlTextures::holds_picture(const Texture& texture) const {
    const Copies* held = find(texture);
    return held && (held->target || (held->picture && held->picture_version == texture.version));
}

bool SdlTextures::opaque(const Texture& texture) const {
    const Copies* held = find(texture);
    return held && held->opaque;
}

Rect SdlTextures::core(const Texture& texture) const {
    const Copies* held = find(texture);
    return held && !held->target ? held->core : Rect{{1, 1}, {0, 0}};
}

void SdlTextures::note_opacity(Copies& c, const std::uint8_t* pixels, int width, int height,
                               bool opaque) {
    c.opaque = opaque;
    c.core = opaque ? Rect{{0, 0}, {1, 1}} : opaque_core(pixels, width, height);
}

SDL_Texture* SdlTextures::straight(const Texture& texture) {
    if (texture.render_target) return picture(texture);
    if (const Copies* held = find(texture);
        held && held->straight && held->straight_version == texture.version)
        return held->straight;
    if (!texture.pixels_ready()) return nullptr;
    // Straight copies are made at full size and take no part in shrinking.
    Copies& c = copies_of(texture);
    std::vector<std::uint8_t> px = straight_pixels(texture);
    texture.release_pixels();
    return upload(c.straight, c.straight_version, texture, px.data(), texture.width,
                  texture.height);
}

SDL_Texture* SdlTextures::mask(const Texture& texture, float cutoff, float detail) {
    Copies* held = find(texture);
    bool current =
        held && held->mask && held->mask_version == texture.version && held->mask_cutoff == cutoff;
    bool fall = false;
    if (current && serves(held->mask_held, detail)) {
        if (!due_to_fall(held->mask_held, detail)) return held->mask;
        fall = true;
    }
    if (texture.render_target) return picture(texture);
    if (!texture.pixels_ready()) {
        if (!current) return picture(texture);
        held->mask_held.since = -1;
        return held->mask;
    }
    Copies& c = copies_of(texture);
    std::vector<std::uint8_t> px = mask_pixels(texture, cutoff);
    texture.release_pixels();
    bool grown = current && !fall && zoomed(c.mask_held.share, detail);
    float share = fall ? share_for(c.mask_held.most, false) : share_for(detail, grown);
    int w = texture.width, h = texture.height;
    if (share < 1) {
        std::vector<std::uint8_t> smaller = shrunk(px, w, h, share);
        if (smaller.empty())
            share = 1;
        else
            px = std::move(smaller);
    }
    c.mask_version = 0;  // the cutoff changed even if the pixels did not
    c.mask_cutoff = cutoff;
    c.mask_held = held_at(c.mask_held, share);
    falls_ += fall ? 1 : 0;
    return upload(c.mask, c.mask_version, texture, px.data(), w, h);
}

bool SdlTextures::holds_mask(const Texture& texture, float cutoff) const {
    const Copies* held = find(texture);
    return held && held->mask && held->mask_version == texture.version &&
           held->mask_cutoff == cutoff;
}

bool SdlTextures::make_target(Texture& texture) {
    Copies& c = copies_of(texture);
    // Calling this again replaces the target and loses what was painted on it. A new target's
    // contents are undefined until it is cleared or drawn over.
    destroy(c.target);
    c.target = create(renderer_, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height);
    texture.render_target = true;
    return c.target != nullptr;
}

SDL_Texture* SdlTextures::scratch(int width, int height, int slot) {
    Scratch& s = scratch_[slot];
    // With the size unchanged the same target comes back, still holding what its last user drew,
    // so callers have to clear it or cover it.
    if (s.texture && (s.width != width || s.height != height)) destroy(s.texture);
    if (!s.texture) {
        s.texture = create(renderer_, SDL_TEXTUREACCESS_TARGET, width, height, false);
        s.width = width;
        s.height = height;
    }
    return s.texture;
}

void SdlTextures::drop_scratch(int slot) {
    auto it = scratch_.find(slot);
    if (it == scratch_.end()) return;
    destroy(it->second.texture);
    scratch_.erase(it);
}

SDL_Texture* SdlTextures::scratch_at_least(int width, int height, int most_w, int most_h, int slot,
                                           int& held_w, int& held_h) {
    Scratch& s = scratch_[slot];
    if (s.texture && (s.width < width || s.height < height)) {
        // A slot holding 512 x 256 and asked for 600 x 200, with 1920 x 1080 as the most, is made
        // again at 1920 x 1080. A slot's first target has just the size asked for.
        width = std::max(width, most_w);
        height = std::max(height, most_h);
        destroy(s.texture);
    }
    if (!s.texture) {
        s.texture = create(renderer_, SDL_TEXTUREACCESS_TARGET, width, height, false);
        s.width = width;
        s.height = height;
    }
    // The target may be larger than asked for, so texture coordinates have to be worked out from
    // these sizes.
    held_w = s.width;
    held_h = s.height;
    return s.texture;
}

}  // namespace lq
