/*
 * Works out on the CPU which screen pixels drawings cover, and counts how many already covered
 * pixels later drawings hide. Both entry points, add_drawn and drawn_over, collect a drawable into
 * a throwaway DrawList and pass it to each_drawn_pixel, which walks its triangles and calls back
 * for each pixel that passes the alpha and mask tests. One callback marks a Coverage, the other
 * adds to a tally. Coverage coordinates are screen pixels throughout, and only its own indexing
 * subtracts the window's corner, so windows of different sizes can be used together.
 */
#include "engine/render/drawn_coverage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine.h"

namespace lq {
namespace {

// Nearest texel, no filtering. Pixels that are not in memory are first read back into the texture;
// with no texture, or still no pixels, the answer is 1, so the drawing counts as solid. The clamp
// matters at the far edge: with width 4, uv.x = 1 gives column 4, which becomes 3.
float texel_alpha(const Texture* texture, Vec2 uv) {
    if (!texture) return 1;
    if (texture->pixels.empty() && texture->reread) texture->reread(texture->pixels);
    if (texture->pixels.empty() || texture->width <= 0 || texture->height <= 0) return 1;
    const int x = std::clamp(static_cast<int>(uv.x * texture->width), 0, texture->width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture->height), 0, texture->height - 1);
    return texture->pixels[(static_cast<std::size_t>(y) * texture->width + x) * 4 + 3] / 255.f;
}

// Whether the mask lets the item show at a world point: inside its
// sprite's outline where its alpha passes the cutoff (or outside it).
bool passes_mask(const DrawItem& item, Vec2 world) {
    const SpriteMask& mask = *item.mask;
    const Affine2 to_local = mask.object().transform().world_matrix().inverse();
    const Vec2 local = to_local.apply(world);
    const Rect r = mask.local_rect();
    bool inside = false;
    if (r.contains(local) && r.max.x > r.min.x && r.max.y > r.min.y) {
        const Rect uv = mask.sprite ? mask.sprite->uv_rect() : Rect{{0, 0}, {1, 1}};
        const float u = (local.x - r.min.x) / (r.max.x - r.min.x);
        // Local y grows upwards while texture v grows downwards from the top, hence the measure
        // from r.max.y. The size checks above keep both divisions from dividing by zero.
        const float v = (r.max.y - local.y) / (r.max.y - r.min.y);
        const Vec2 at{uv.min.x + u * (uv.max.x - uv.min.x), uv.min.y + v * (uv.max.y - uv.min.y)};
        inside = texel_alpha(mask.sprite ? mask.sprite->texture : nullptr, at) > mask.alpha_cutoff;
    }
    return inside != item.mask_outside;
}

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b the
// point p lies.
float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Visits the pixels of `window` (and of `only`, if given) whose centres
// the triangle covers with an alpha of at least a half.
template <class Visit>
void each_pixel_of(const Camera& camera, const DrawItem& item, std::size_t first,
                   const Coverage& window, const Coverage* only, Visit visit) {
    const Vertex* v = &item.vertices[first];
    const Vec2 s[3] = {camera.world_to_screen(v[0].position), camera.world_to_screen(v[1].position),
                       camera.world_to_screen(v[2].position)};
    const float area = cross(s[0], s[1], s[2]);
    // A triangle seen edge-on covers nothing, and its area is the divisor of the weights below.
    if (std::abs(area) < 1e-6f) return;
    const int x0 =
        std::max(window.left(), static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    const int x1 = std::min(window.left() + window.width() - 1,
                            static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    const int y0 =
        std::max(window.top(), static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    const int y1 = std::min(window.top() + window.height() - 1,
                            static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (only && !only->at(x, y)) continue;
            const Vec2 p{x + 0.5f, y + 0.5f};
            // Dividing by the signed area makes the weights positive inside for either winding.
            // For corners (0,0), (4,0), (0,4) the area is 16, and the centre (0.5,0.5) gets w0 =
            // 12/16, w1 = 2/16 and w2 = 2/16. A negative weight means the centre is outside.
            const float w0 = cross(s[1], s[2], p) / area, w1 = cross(s[2], s[0], p) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const Vec2 uv{w0 * v[0].uv.x + w1 * v[1].uv.x + w2 * v[2].uv.x,
                          w0 * v[0].uv.y + w1 * v[1].uv.y + w2 * v[2].uv.y};
            const float tint = w0 * v[0].color.a + w1 * v[1].color.a + w2 * v[2].color.a;
            if (texel_alpha(item.texture, uv) * tint < 0.5f) continue;
            // Tested last, since each call inverts the mask's world matrix.
            if (item.mask && !passes_mask(item, camera.screen_to_world(p))) continue;
            visit(x, y);
        }
}

// Visits follow triangles, so a pixel under several of them is visited once for each. Writing the
// bound as t + 2 keeps an empty vertex list from wrapping the unsigned size, and drops an
// incomplete last triangle.
template <class Visit>
void each_drawn_pixel(const Camera& camera, const DrawList& list, const Coverage& window,
                      const Coverage* only, Visit visit) {
    for (const DrawItem& item : list.items()) {
        if (item.material) continue;
        for (std::size_t t = 0; t + 2 < item.vertices.size(); t += 3)
            each_pixel_of(camera, item, t, window, only, visit);
    }
}

// Equal layer and order count as not after; hierarchy order is not consulted. Against layer 2,
// order 5, an item at (2,5) fails, while (2,6) and (3,0) pass.
bool drawn_after(const DrawItem& item, int layer, int order) {
    return item.ui || item.layer > layer || (item.layer == layer && item.order > order);
}

}  // namespace

Coverage::Coverage(const Camera& camera)
    : Coverage(0, 0, camera.screen_width(), camera.screen_height()) {}

// Negative sizes become 0. The buffer's size is computed from width_ and height_, so those must
// stay declared before on_.
Coverage::Coverage(int left, int top, int width, int height)
    : x0_(left),
      y0_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      on_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

// Pixels outside the window are ignored here and read as uncovered in at(), so callers need not
// clip.
void Coverage::set(int x, int y) {
    if (x < x0_ || y < y0_ || x >= x0_ + width_ || y >= y0_ + height_) return;
    on_[static_cast<std::size_t>(y - y0_) * width_ + (x - x0_)] = 1;
}

bool Coverage::at(int x, int y) const {
    if (x < x0_ || y < y0_ || x >= x0_ + width_ || y >= y0_ + height_) return false;
    return on_[static_cast<std::size_t>(y - y0_) * width_ + (x - x0_)] != 0;
}

long Coverage::count() const {
    return static_cast<long>(std::count(on_.begin(), on_.end(), std::uint8_t{1}));
}

Coverage Coverage::blank_around_covered() const {
    // Starts with inverted bounds; right stays -1 when nothing is covered, which yields a
    // zero-sized window that no pixel loop enters. Covered columns 3 to 5 give a width of 5 - 3 +
    // 1 = 3.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (on_[static_cast<std::size_t>(y) * width_ + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return Coverage(x0_, y0_, 0, 0);
    return Coverage(x0_ + left, y0_ + top, right - left + 1, bottom - top + 1);
}

// Pixels already set in `out` stay set, so repeated calls build up a union; its window limits what
// is scanned.
void add_drawn(const Camera& camera, const Drawable& drawable, Coverage& out) {
    DrawList list;
    drawable.collect(list);
    each_drawn_pixel(camera, list, out, nullptr, [&](int x, int y) { out.set(x, y); });
}

std::vector<Overlap> drawn_over(
    const Engine& engine, const Coverage& covered, int layer, int order,
    const std::function<bool(const Object&, const Component&)>& counts) {
    // The tight window bounds the scan, while `covered` itself still decides pixel by pixel, as
    // the box may hold gaps.
    const Coverage window = covered.blank_around_covered();
    std::vector<Overlap> found;
    engine.for_each_live_object([&](Object& o) {
        if (o.destroyed() || !o.active_in_hierarchy()) return;
        for (auto& c : o.components()) {
            if (!c->active_and_enabled()) continue;
            auto* drawable = dynamic_cast<const Drawable*>(c.get());
            if (!drawable || !counts(o, *c)) continue;
            DrawList list;
            drawable->collect(list);
            auto& items = list.items();
            items.erase(std::remove_if(
                            items.begin(), items.end(),
                            [&](const DrawItem& item) { return !drawn_after(item, layer, order); }),
                        items.end());
            long over = 0;
            each_drawn_pixel(engine.camera, list, window, &covered, [&](int, int) { ++over; });
            // One entry per drawable component, so an object with two of them can be listed twice
            // under the same path.
            if (over) found.push_back({o.path(), over});
        }
    });
    return found;
}

std::string describe(const std::vector<Overlap>& found) {
    std::string text;
    for (const Overlap& o : found)
        text += "\n  " + o.what + ": " + std::to_string(o.pixels) + " px";
    return text;
}

}  // namespace lq
