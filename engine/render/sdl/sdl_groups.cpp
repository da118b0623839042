/*
 * Draws a run of items that share a group into one texture and puts a single quad in their place
 * in the frame's list. For each run, replace() asks moved_alike() whether the stored picture still
 * fits under one common transform; if not, bake() draws it anew, and shown() builds the quad
 * either way. Stored positions are frame pixels from the time of baking, and the pose maps them to
 * the present frame's pixels. The quads point at textures owned by baked_, so an entry must stay
 * while its quad is in use.
 */
#include "engine/render/sdl/sdl_groups.h"

#include <algorithm>
#include <cmath>

#include "engine/render/opaque_core.h"

namespace lq {
namespace {

// Positions within this of where the transform puts them count as put there.
constexpr float kSlackPixels = 0.02f;
// A picture drawn larger than it holds would blur; much smaller, alias.
constexpr float kMostGrowth = 1.002f;
constexpr float kLeastShrink = 0.7f;
// Filtering reaches a pixel past the parts' outlines.
constexpr float kPad = 2;

// Only layers blended over what is under them keep their colours when
// blended into a clear picture first and then over it.
bool groupable(const DrawItem& item) {
    // moved_alike() reads the first three vertices without checking, so shorter items must be
    // turned away here.
    return !item.material && !item.mask && !item.into_bars && item.blend == Blend::Alpha &&
           item.vertices.size() >= 3;
}

std::pair<std::uint64_t, std::uint64_t> picture_of(const DrawItem& item) {
    if (!item.texture) return {0, 0};
    // The version counts as well as the id, so a texture redrawn in place is seen as changed.
    return {item.texture->live_id(), item.texture->version};
}

// The transform taking three points to three others; false when the first
// three lie on a line.
bool pose_from(Vec2 a0, Vec2 a1, Vec2 a2, Vec2 b0, Vec2 b1, Vec2 b2, Affine2& out) {
    Vec2 p = a1 - a0, q = a2 - a0, r = b1 - b0, s = b2 - b0;
    // Twice the signed area of the first triangle; near zero, the divisions below would blow up.
    // Points (0, 0), (10, 0) and (0, 5) give 50.
    float det = p.x * q.y - p.y * q.x;
    if (std::abs(det) < 1e-6f) return false;
    // [r s] = M [p q]  ->  M = [r s] [p q]^-1
    float ia = q.y / det, ib = -p.y / det, ic = -q.x / det, id = p.x / det;
    out.a = r.x * ia + s.x * ib;
    out.b = r.y * ia + s.y * ib;
    out.c = r.x * ic + s.x * id;
    out.d = r.y * ic + s.y * id;
    // The shift is what is left over once a0 has been turned and scaled, so that a0 lands on b0.
    out.tx = b0.x - (out.a * a0.x + out.c * a0.y);
    out.ty = b0.y - (out.b * a0.x + out.d * a0.y);
    return true;
}

}  // namespace

void SdlGroups::replace(std::vector<DrawItem>& items, const Affine2& to_pixels, int frame_w,
                        int frame_h, const DrawItemFn& draw_item) {
    for (auto& [group, baked] : baked_) baked.seen = false;
    std::unordered_map<const CachedGroup*, std::size_t> count;
    for (const DrawItem& item : items)
        if (item.group) ++count[item.group];
    std::vector<DrawItem> out;
    out.reserve(items.size());
    for (std::size_t i = 0; i < items.size();) {
        const CachedGroup* group = items[i].group;
        std::size_t last = i + 1;
        while (group && last < items.size() && items[last].group == group) ++last;
        // A group of 5 items split 3 and 2 by something drawn between them gives two runs, neither
        // of 5. One picture could not keep that order, so the items go out singly.
        bool whole_run = group && last - i == count[group];
        bool fits =
            whole_run && std::all_of(items.begin() + static_cast<std::ptrdiff_t>(i),
                                     items.begin() + static_cast<std::ptrdiff_t>(last), groupable);
        if (!fits) {
            for (std::size_t k = i; k < last; ++k) out.push_back(std::move(items[k]));
            i = last;
            continue;
        }
        Baked& baked = baked_[group];
        baked.seen = true;
        Affine2 pose;
        if (!baked.picture || !moved_alike(baked, items, i, last, to_pixels, pose)) {
            // A fresh picture is baked in this frame's pixels and needs no pose. This also clears
            // what moved_alike() may have written before it refused.
            pose = Affine2{};
            if (!bake(baked, items, i, last, to_pixels, frame_w, frame_h, draw_item)) {
                // bake() can fail with the entry half set, so the entry goes. The reference
                // `baked` dangles from here on and must not be used.
                baked_.erase(group);
                for (std::size_t k = i; k < last; ++k) out.push_back(std::move(items[k]));
                i = last;
                continue;
            }
        }
        out.push_back(shown(baked, pose, items[i], to_pixels));
        i = last;
    }
    // Groups that were absent, split or not groupable this frame give up their pictures. Those
    // marked seen stay, as the quads in `out` point at them.
    for (auto it = baked_.begin(); it != baked_.end();)
        it = it->second.seen ? std::next(it) : baked_.erase(it);
    items = std::move(out);
}

bool SdlGroups::moved_alike(const Baked& baked, const std::vector<DrawItem>& items,
                            std::size_t first, std::size_t last, const Affine2& to_pixels,
                            Affine2& pose) {
    if (last - first != baked.items.size()) return false;
    // The first triangle proposes a pose, and the loop below holds every vertex of the run to it.
    // The comparison is with the baked positions, not the last frame's, so small errors do not add
    // up over time.
    const std::vector<Vertex>& was = baked.items.front().vertices;
    const std::vector<Vertex>& now = items[first].vertices;
    if (now.size() != was.size() ||
        !pose_from(was[0].position, was[1].position, was[2].position,
                   to_pixels.apply(now[0].position), to_pixels.apply(now[1].position),
                   to_pixels.apply(now[2].position), pose))
        return false;
    // The lengths of the transformed unit axes: a plain turn gives 1 and 1 and passes, while
    // shrinking to half gives 0.5 and calls for a new bake.
    float stretch_u = std::hypot(pose.a, pose.b), stretch_v = std::hypot(pose.c, pose.d);
    if (std::max(stretch_u, stretch_v) > kMostGrowth ||
        std::min(stretch_u, stretch_v) < kLeastShrink)
        return false;
    for (std::size_t k = 0; k < baked.items.size(); ++k) {
        const DrawItem& b = baked.items[k];
        const DrawItem& n = items[first + k];
        if (picture_of(n) != baked.pictures[k] || n.vertices.size() != b.vertices.size())
            return false;
        for (std::size_t v = 0; v < n.vertices.size(); ++v) {
            const Vertex &bv = b.vertices[v], &nv = n.vertices[v];
            Vec2 want = pose.apply(bv.position), got = to_pixels.apply(nv.position);
            if (!(nv.color == bv.color) || !(nv.uv == bv.uv) ||
                std::abs(want.x - got.x) > kSlackPixels || std::abs(want.y - got.y) > kSlackPixels)
                return false;
        }
    }
    return true;
}

// Draws the run into the entry's picture, then records what moved_alike() compares against. On
// success the window is left as the target without a clip, so whoever draws next must set any
// other target or clip again.
bool SdlGroups::bake(Baked& baked, const std::vector<DrawItem>& items, std::size_t first,
                     std::size_t last, const Affine2& to_pixels, int frame_w, int frame_h,
                     const DrawItemFn& draw_item) {
    Rect box = DrawList::bounds(items[first].vertices, to_pixels);
    for (std::size_t k = first; k < last; ++k)
        box = united(box, DrawList::bounds(items[k].vertices, to_pixels));
    // Parts reaching from 10.3 to 50.6 give a box from 8 to 53, a picture 45 wide.
    box = {{std::floor(box.min.x - kPad), std::floor(box.min.y - kPad)},
           {std::ceil(box.max.x + kPad), std::ceil(box.max.y + kPad)}};
    int w = static_cast<int>(box.max.x - box.min.x), h = static_cast<int>(box.max.y - box.min.y);
    // Larger than the frame, a group is more picture than it saves.
    if (w <= 0 || h <= 0 || w > frame_w || h > frame_h) return false;
    // A picture of the same size is drawn over, which spares making a new target.
    if (!baked.picture || baked.picture->width != w || baked.picture->height != h) {
        baked.picture = std::make_unique<Texture>();
        baked.picture->name = "cached group";
        baked.picture->width = w;
        baked.picture->height = h;
        if (!textures_.make_target(*baked.picture)) return false;
    }
    SDL_Texture* target = textures_.picture(*baked.picture);
    if (!target) return false;
    Rect all{{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
    draw_.set_target(target, &all);
    draw_.fill(nullptr, Color{0, 0, 0, 0});
    // Positions go to frame pixels first, then shift so that the box's corner lands on the
    // picture's (0, 0). The shift is a whole number of pixels, so the parts fall on the pixel grid
    // as they would on the frame.
    const Affine2 onto = Affine2::translate({-box.min.x, -box.min.y}) * to_pixels;
    SdlSurface surface{target, w, h, all};
    for (std::size_t k = first; k < last; ++k) draw_item(items[k], onto, surface);
    draw_.set_target(nullptr);
    ++baked.picture->version;
    ++bakes_;

    baked.box = box;
    baked.items.assign(items.begin() + static_cast<std::ptrdiff_t>(first),
                       items.begin() + static_cast<std::ptrdiff_t>(last));
    baked.pictures.clear();
    for (DrawItem& item : baked.items) {
        // Id and version are kept by value, so later comparisons need not follow a texture pointer
        // stored in an earlier frame.
        baked.pictures.push_back(picture_of(item));
        for (Vertex& v : item.vertices) v.position = to_pixels.apply(v.position);
    }
    // What is opaque in the first part stays so under the others.
    baked.core = Rect{{1, 1}, {0, 0}};
    const DrawItem& under = items[first];
    if (under.texture) {
        Rect px = opaque_pixels(under.vertices, onto, textures_.core(*under.texture));
        // A texel in: the picture is filtered where it is drawn.
        px = {{px.min.x + 1, px.min.y + 1}, {px.max.x - 1, px.max.y - 1}};
        // An empty rectangle stays empty through the shrinking: (1, 1) to (0, 0) becomes (2, 2) to
        // (-1, -1) and fails here. In a picture 200 wide, 20 to 180 becomes 21 to 179 and is
        // stored as 0.105 to 0.895.
        if (px.max.x > px.min.x && px.max.y > px.min.y)
            baked.core = {{px.min.x / w, px.min.y / h}, {px.max.x / w, px.max.y / h}};
    }
    return true;
}

DrawItem SdlGroups::shown(const Baked& baked, const Affine2& pose, const DrawItem& first,
                          const Affine2& to_pixels) {
    // The quad is drawn through to_pixels like the items it replaces, so its corners are posed in
    // pixels and then taken back through the inverse. Layer, order and sequence come from the
    // run's first item, which keeps its place in the sorting.
    const Affine2 to_world = to_pixels.inverse();
    const Rect& b = baked.box;
    const Color white{1, 1, 1, 1};
    auto at = [&](Vec2 pixel, Vec2 uv) {
        return Vertex{to_world.apply(pose.apply(pixel)), white, uv};
    };
    Vertex tl = at(b.min, {0, 0}), tr = at({b.max.x, b.min.y}, {1, 0}), br = at(b.max, {1, 1}),
           bl = at({b.min.x, b.max.y}, {0, 1});
    DrawItem item;
    item.texture = baked.picture.get();
    item.vertices = {tl, tr, br, tl, br, bl};
    item.layer = first.layer;
    item.order = first.order;
    item.sequence = first.sequence;
    item.ui = first.ui;
    return item;
}

Rect SdlGroups::core(const Texture& texture) const {
    // Looked up by the texture's address; one that is no group's picture gets the empty rectangle,
    // its max below its min.
    for (const auto& [group, baked] : baked_)
        if (baked.picture.get() == &texture) return baked.core;
    return Rect{{1, 1}, {0, 0}};
}

}  // namespace lq
