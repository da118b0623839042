#include "engine/render/sdl/sdl_under_layer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lq {
namespace {

// The scratch slot the picture takes (pages are 0, 1, ...).
constexpr int kSlot = 1001;
// A picture larger than this share of the frame is not made: it would hold
// megabytes for layers a region seldom lies over all of.
constexpr float kMostShare = 0.4f;
constexpr int kStep = 256;

std::uint64_t mixed(std::uint64_t key, std::uint64_t value) {
    return (key ^ value) * 1099511628211ull;
}

std::uint64_t bits(float v) {
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

float overlap(const Rect& a, const Rect& b) {
    float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// An item the picture may hold: a picture drawn straight, blended or not,
// whose print tells every change (a canvas's does not tell its painting).
bool plain(const DrawItem& item, const ItemPrint& print) {
    return item.texture && !item.material && !item.mask && !print.canvas;
}

}  // namespace

void SdlUnderLayer::let_go() {
    if (picture_) textures_.drop_scratch(kSlot);
    picture_ = nullptr;
}

void SdlUnderLayer::update(const std::vector<DrawItem>& items, const std::vector<ItemPrint>& prints,
                           const ScratchPlan& plan, std::optional<std::size_t> cover,
                           const std::vector<Rect>& regions, bool whole, const Affine2& to_pixels,
                           int frame_w, int frame_h, const DrawItemFn& draw_item) {
    if (!enabled_ || whole || !cover || !plain(items[*cover], prints[*cover])) {
        let_go();
        steady_ = 0;
        last_key_ = 0;
        return;
    }
    // The layers above the backdrop that the picture may hold: plain ones,
    // up to the first masked run or material.
    std::size_t end = items.size();
    for (const ScratchJob& job : plan.jobs) end = std::min(end, job.first);
    for (std::size_t i = *cover + 1; i < end; ++i)
        if (!plain(items[i], prints[i])) end = i;
    auto box_of = [&](std::size_t top) {
        const Rect& b = prints[top].box;
        return Rect{{std::floor(b.min.x), std::floor(b.min.y)},
                    {std::ceil(b.max.x), std::ceil(b.max.y)}};
    };
    auto key_of = [&](std::size_t top, const Rect& box) {
        std::uint64_t key = 14695981039346656037ull;
        for (std::size_t i = *cover; i <= top; ++i) key = mixed(key, prints[i].print);
        for (float v : {box.min.x, box.min.y, box.max.x, box.max.y, to_pixels.a, to_pixels.b,
                        to_pixels.c, to_pixels.d, to_pixels.tx, to_pixels.ty})
            key = mixed(key, bits(v));
        return mixed(key, static_cast<std::uint64_t>(*cover) << 32 | top);
    };
    // A picture whose layers all stand as they were is kept, whatever the
    // regions lie over this frame.
    if (picture_ && top_ > *cover && top_ < end && key_of(top_, box_of(top_)) == key_) return;
    let_go();
    // Of the layers, the one this frame's regions lie over the most.
    std::size_t top = *cover;
    float most = 0;
    for (std::size_t i = *cover + 1; i < end; ++i) {
        float over = 0;
        for (const Rect& r : regions) over += overlap(prints[i].box, r);
        if (over > most) {
            most = over;
            top = i;
        }
    }
    const Rect box = box_of(top);
    const float area = (box.max.x - box.min.x) * (box.max.y - box.min.y);
    if (top == *cover || area <= 0 ||
        area > kMostShare * static_cast<float>(frame_w) * static_cast<float>(frame_h)) {
        steady_ = 0;
        last_key_ = 0;
        return;
    }
    const std::uint64_t key = key_of(top, box);
    steady_ = key == last_key_ ? steady_ + 1 : 1;
    last_key_ = key;
    if (steady_ < kSteadyFrames) return;

    // Made in steps of 256 pixels: SDL keeps the last target of each size a
    // target ever had, so pictures of every box a screen passes through
    // would all stay held.
    const int w = static_cast<int>(box.max.x - box.min.x);
    const int h = static_cast<int>(box.max.y - box.min.y);
    const int held_w = std::min(frame_w, (w + kStep - 1) / kStep * kStep);
    const int held_h = std::min(frame_h, (h + kStep - 1) / kStep * kStep);
    picture_ = textures_.scratch(held_w, held_h, kSlot);
    if (!picture_) return;
    const Rect used{{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
    draw_.set_target(picture_, &used);
    draw_.fill(&used, Color{0, 0, 0, 0});
    const SdlSurface surface{picture_, held_w, held_h, used};
    const Affine2 onto = Affine2::translate(Vec2{} - box.min) * to_pixels;
    for (std::size_t i = *cover; i <= top; ++i) draw_item(items[i], onto, surface);
    used_ = {static_cast<float>(w) / static_cast<float>(held_w),
             static_cast<float>(h) / static_cast<float>(held_h)};
    top_ = top;
    box_ = box;
    key_ = key;
}

void SdlUnderLayer::draw() {
    SdlDraw::Style copy;
    copy.texture = picture_;
    copy.blend = GpuBlend::both(GpuFactor::One, GpuFactor::Zero);
    // Pixel y grows downwards; the quad's texture coordinates assume up.
    draw_.triangles(
        DrawList::quad(Affine2{}, box_, {{0, used_.y}, {used_.x, 0}}, Color{1, 1, 1, 1}), Affine2{},
        copy);
}

}  // namespace lq
