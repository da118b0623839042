/*
 * Paints textured triangles into render targets whose pixels are plain bytes, four to a pixel. A
 * draw sets up samplers for the base picture and the coverage textures, lets rasterize find the
 * covered pixels, and shades and blends each one into the target. Pictures that are not targets
 * are sampled from converted copies, which are redone when the picture's version moves on. Clear,
 * draw, read and write do nothing to a texture without the flag and pixels that create_target
 * sets, and each change of pixels raises the target's version so that holders of older results can
 * tell.
 */
#include "engine/render/cpu/cpu_offscreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "engine/render/cpu/cpu_raster.h"
#include "engine/render/material.h"
#include "engine/render/texture_views.h"

namespace lq {
namespace {

bool is_target(const Texture& t) {
    return t.render_target && t.has_pixels();
}

float factor(BlendFactor f, float src_alpha, float dst_alpha) {
    switch (f) {
        case BlendFactor::OneMinusDstAlpha:
            return 1 - dst_alpha;
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 1;
        case BlendFactor::SrcAlpha:
            return src_alpha;
        case BlendFactor::OneMinusSrcAlpha:
            return 1 - src_alpha;
    }
    // Reached only by a value that no case lists, which then counts as One.
    return 1;
}

std::uint8_t to_byte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp comes
    // first because blended sums can pass 1.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Whether every vertex has one colour and (when textured) one texture
// coordinate, so the shader's output is the same at every pixel: a vector
// stroke, drawn at the brush tip's centre in the pen colour.
bool uniform(const std::vector<Vertex>& vertices, bool textured) {
    for (const Vertex& v : vertices)
        if (!(v.color == vertices.front().color) || (textured && !(v.uv == vertices.front().uv)))
            return false;
    return true;
}

}  // namespace

// Bilinear, clamped to the edge, like the GPU's linear filtering.
struct CpuOffscreen::Sampler {
    const std::uint8_t* px = nullptr;
    int w = 0, h = 0;

    // Without SSE4 std::floor is a call; this is most of a stamp's time.
    static int floor_int(float v) {
        int i = static_cast<int>(v);
        // The cast cuts toward zero, so a negative fraction needs one less: -0.5 casts to 0, and 0
        // - 1 gives -1.
        return i - (v < static_cast<float>(i));
    }

    Color sample(Vec2 uv) const {
        // Texel centres lie at half coordinates, hence the 0.5. With w = 4, uv.x = 0.5 gives x =
        // 1.5, an even mix of texels 1 and 2; uv.x = 0 gives ix = -1, and the clamp below makes
        // both neighbours texel 0.
        float x = uv.x * w - 0.5f, y = uv.y * h - 0.5f;
        int ix = floor_int(x), iy = floor_int(y);
        float tx = x - static_cast<float>(ix), ty = y - static_cast<float>(iy);
        int x0 = std::clamp(ix, 0, w - 1), x1 = std::clamp(ix + 1, 0, w - 1);
        int y0 = std::clamp(iy, 0, h - 1), y1 = std::clamp(iy + 1, 0, h - 1);
        const std::uint8_t* p00 = px + (static_cast<std::size_t>(y0) * w + x0) * 4;
        const std::uint8_t* p10 = px + (static_cast<std::size_t>(y0) * w + x1) * 4;
        const std::uint8_t* p01 = px + (static_cast<std::size_t>(y1) * w + x0) * 4;
        const std::uint8_t* p11 = px + (static_cast<std::size_t>(y1) * w + x1) * 4;
        auto mix = [&](int c) {
            float top = p00[c] + (p10[c] - p00[c]) * tx;
            float bottom = p01[c] + (p11[c] - p01[c]) * tx;
            return (top + (bottom - top) * ty) * (1.0f / 255);
        };
        return {mix(0), mix(1), mix(2), mix(3)};
    }
};

void CpuOffscreen::sweep() {
    // Asks about the id alone, since the texture behind an entry may already be gone.
    for (auto it = straight_.begin(); it != straight_.end();)
        it = Trackable::alive(it->first) ? std::next(it) : straight_.erase(it);
}

// The reference stays good while other pictures are added, because an unordered_map never moves
// its elements; a draw relies on this when it holds pointers to several copies at once.
const std::vector<std::uint8_t>& CpuOffscreen::straight(const Texture& t) {
    if (t.render_target) return t.pixels;
    auto it = straight_.find(t.live_id());
    if (it == straight_.end()) {
        // Dead entries are dropped only when a new picture comes in, so repeated draws of known
        // pictures don't pay for the walk.
        sweep();
        it = straight_.emplace(t.live_id(), StraightCopy{}).first;
    }
    StraightCopy& copy = it->second;
    // A new entry starts at version 0 with no pixels, so the size test is what fills it for a
    // picture that is itself still at version 0.
    if (copy.version != t.version || copy.pixels.size() != t.pixels.size()) {
        copy.pixels = straight_pixels(t);
        copy.version = t.version;
    }
    return copy.pixels;
}

bool CpuOffscreen::create_target(Texture& target) {
    if (target.width <= 0 || target.height <= 0) return false;
    target.render_target = true;
    // Every pixel starts as transparent black, and whatever the texture held before is lost.
    target.pixels.assign(static_cast<std::size_t>(target.width) * target.height * 4, 0);
    ++target.version;
    return true;
}

void CpuOffscreen::clear(Texture& target, Color color) {
    if (!is_target(target)) return;
    std::uint8_t c[4] = {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    for (std::size_t i = 0; i < target.pixels.size(); i += 4)
        std::copy(c, c + 4, target.pixels.begin() + i);
    ++target.version;
}

void CpuOffscreen::draw(Texture& target, const std::vector<Vertex>& triangles,
                        const Material& material, const Texture* main) {
    if (!is_target(target)) return;
    const Texture* base = main ? main : material.shown_texture();
    // A draw that also reads its own target reads what was there before it.
    std::vector<std::uint8_t> before;
    auto sampler_of = [&](const Texture* t) {
        Sampler s;
        if (!t || !t->pixels_ready()) return s;
        if (t == &target) {
            // Copied at most once a draw, even when the target serves as both base and coverage;
            // the samplers point into this copy until the draw ends.
            if (before.empty()) before = target.pixels;
            s.px = before.data();
        } else {
            s.px = straight(*t).data();
        }
        s.w = t->width;
        s.h = t->height;
        return s;
    };
    Sampler base_sampler = sampler_of(base);
    std::vector<Sampler> coverage;
    for (const Texture* t : material.coverage_textures())
        if (Sampler s = sampler_of(t); s.px) coverage.push_back(s);

    const Color tint = material.tint();
    const bool premultiplied = material.premultiplied_output();
    const float cutoff = material.cutoff;
    const BlendFactor src_f = material.blend_src, dst_f = material.blend_dst;
    const int W = target.width, H = target.height;
    std::uint8_t* px = target.pixels.data();
    // The shader's output at one pixel, before blending.
    auto source = [&](Vec2 uv, float r, float g, float b, float a) {
        Color t = base_sampler.px ? base_sampler.sample(uv) : Color{};
        std::array<float, 4> s{t.r * r * tint.r, t.g * g * tint.g, t.b * b * tint.b,
                               t.a * a * tint.a};
        for (const Sampler& cov : coverage) {
            float m = cov.sample(uv).a;
            s[3] *= m;
            // Premultiplied colour already contains its alpha, so it has to shrink along with it
            // or the covered edges would come out too bright.
            if (premultiplied)
                for (int k = 0; k < 3; ++k) s[k] *= m;
        }
        return s;
    };
    auto pixel = [&](int x, int y) { return px + (static_cast<std::size_t>(y) * W + x) * 4; };

    // With this source factor the added colour depends on the alpha already in each pixel, so it
    // can't be worked out once for the whole draw.
    const bool reads_target = src_f == BlendFactor::OneMinusDstAlpha;
    if (coverage.empty() && !reads_target && uniform(triangles, base_sampler.px != nullptr)) {
        // Every pixel shades alike (a vector stroke at the tip's centre):
        // shaded once, then only blended; the same arithmetic, so the same bytes.
        const Vertex& v = triangles.front();
        std::array<float, 4> s = source(v.uv, v.color.r, v.color.g, v.color.b, v.color.a);
        // One alpha holds for every pixel here, so the cutoff drops the whole draw and the version
        // stays as it was.
        if (s[3] < cutoff) return;
        float fs = factor(src_f, s[3], 0), fd = factor(dst_f, s[3], 0);
        std::array<float, 4> added{s[0] * fs, s[1] * fs, s[2] * fs, s[3] * fs};
        std::uint8_t over[4];
        for (int k = 0; k < 4; ++k) over[k] = to_byte(added[k]);
        auto flat = [&](const RasterPixel& p) {
            std::uint8_t* d = pixel(p.x, p.y);
            // Nothing of the old pixel remains, as with OneMinusSrcAlpha at alpha 1, so the bytes
            // rounded beforehand are copied.
            if (fd == 0) {
                std::copy(over, over + 4, d);
                return;
            }
            for (int k = 0; k < 4; ++k) d[k] = to_byte(added[k] + d[k] * (1.0f / 255) * fd);
        };
        // One or two vertices left over after the last full triangle are ignored.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
            rasterize(triangles[t], triangles[t + 1], triangles[t + 2], W, H, flat);
        ++target.version;
        return;
    }
    auto shade = [&](const RasterPixel& p) {
        std::array<float, 4> s = source({p.u, p.v}, p.r, p.g, p.b, p.a);
        if (s[3] < cutoff) return;
        std::uint8_t* d = pixel(p.x, p.y);
        // Read anew for each pixel, so where triangles of one draw overlap, the later one blends
        // over the earlier one's result.
        const float dst_alpha = d[3] * (1.0f / 255);
        float fs = factor(src_f, s[3], dst_alpha), fd = factor(dst_f, s[3], dst_alpha);
        // Alpha is blended with the same factors as colour. With SrcAlpha and OneMinusSrcAlpha,
        // red 1 at alpha 0.5 over a byte of 101 gives 127.5 + 50.5 = 178.
        for (int k = 0; k < 4; ++k) d[k] = to_byte(s[k] * fs + d[k] * (1.0f / 255) * fd);
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        rasterize(triangles[t], triangles[t + 1], triangles[t + 2], W, H, shade);
    ++target.version;
}

// Hands over a copy of the bytes as stored, with no colour conversion; on failure `out` is left
// untouched.
bool CpuOffscreen::read(const Texture& target, Image& out) {
    if (!is_target(target)) return false;
    out.width = target.width;
    out.height = target.height;
    out.rgba = target.pixels;
    return true;
}

void CpuOffscreen::write(Texture& target, int x, int y, int w, int h,
                         const std::vector<std::uint8_t>& rgba) {
    // A block that reaches outside the target is refused whole, not clipped, and the data must fit
    // exactly: 2 x 3 pixels need 24 bytes.
    if (!is_target(target) || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > target.width ||
        y + h > target.height || rgba.size() != static_cast<std::size_t>(w) * h * 4)
        return;
    std::size_t row = static_cast<std::size_t>(w) * 4;
    // Rows are packed in `rgba` but a full target width apart in the target: at width 10, a block
    // at (2, 1) starts at byte (1 * 10 + 2) * 4 = 48. The bytes replace what was there, without
    // blending.
    for (int r = 0; r < h; ++r)
        std::copy_n(
            rgba.data() + row * r, row,
            target.pixels.data() + (static_cast<std::size_t>(y + r) * target.width + x) * 4);
    ++target.version;
}

}  // namespace lq
