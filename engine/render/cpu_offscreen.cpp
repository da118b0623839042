/*
 * Draws textured triangles into Texture::pixels on the CPU, four bytes per pixel, blending each
 * covered pixel with what is already there. A target has to pass through create_target first,
 * since clear, draw and read turn away a texture that is_target does not accept. In draw, textures
 * become Samplers over the bytes that straight hands out, and each triangle is then tested pixel
 * by pixel, shaded, cut off and blended. Copies made for ordinary pictures hang on the texture
 * itself, and cached_ records which textures carry one so that the destructor can drop them.
 */
#include "engine/render/cpu_offscreen.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/texture_views.h"

namespace lq {
namespace {

// The copy that straight stores in Texture::gpu, with the texture version it was made from;
// release deletes it.
struct CachedView {
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
};

// The size test is what lets the drawing code index pixels by row and column without checking each
// access.
bool is_target(const Texture& t) {
    return t.render_target && t.width > 0 && t.height > 0 &&
           t.pixels.size() == static_cast<std::size_t>(t.width) * t.height * 4;
}

float factor(BlendFactor f, float src_alpha) {
    switch (f) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 1;
        case BlendFactor::SrcAlpha: return src_alpha;
        case BlendFactor::OneMinusSrcAlpha: return 1 - src_alpha;
    }
    // A blend factor not listed above counts as One.
    return 1;
}

// Clamps before rounding, so blends that sum past 1 saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Twice the signed area of a, b, p, and zero when p lies on the line: (0,0), (4,0), (0,4) gives
// 16.
float edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Which of two triangles sharing an edge owns the pixels exactly on it: the
// one that runs along it in this direction, so none is drawn twice.
bool owns_ties(Vec2 a, Vec2 b) {
    // Two triangles of the same winding walk a shared edge in opposite directions, so both
    // differences change sign and just one side gets true. This relies on draw having made the
    // winding uniform.
    float dx = b.x - a.x, dy = b.y - a.y;
    return dy > 0 || (dy == 0 && dx < 0);
}

}  // namespace

// Bilinear, clamped to the edge, like the GPU's linear filtering.
struct CpuOffscreen::Sampler {
    const std::uint8_t* px = nullptr;
    int w = 0, h = 0;

    void sample(Vec2 uv, float out[4]) const {
        // Texel centres sit at half positions. With w = 4, u = 0.5 gives x = 1.5, an even mix of
        // texels 1 and 2.
        float x = uv.x * w - 0.5f, y = uv.y * h - 0.5f;
        float fx = std::floor(x), fy = std::floor(y);
        float tx = x - fx, ty = y - fy;
        // The right neighbour comes from the unclamped fx. At u = 0, fx is -1 and both indices
        // become 0, giving the pure edge texel; clamping first would mix in texel 1.
        int x0 = std::clamp(static_cast<int>(fx), 0, w - 1), x1 = std::clamp(static_cast<int>(fx) + 1, 0, w - 1);
        int y0 = std::clamp(static_cast<int>(fy), 0, h - 1), y1 = std::clamp(static_cast<int>(fy) + 1, 0, h - 1);
        const std::uint8_t* p00 = px + (static_cast<std::size_t>(y0) * w + x0) * 4;
        const std::uint8_t* p10 = px + (static_cast<std::size_t>(y0) * w + x1) * 4;
        const std::uint8_t* p01 = px + (static_cast<std::size_t>(y1) * w + x0) * 4;
        const std::uint8_t* p11 = px + (static_cast<std::size_t>(y1) * w + x1) * 4;
        for (int c = 0; c < 4; ++c) {
            float top = p00[c] + (p10[c] - p00[c]) * tx;
            float bottom = p01[c] + (p11[c] - p01[c]) * tx;
            out[c] = (top + (bottom - top) * ty) / 255.0f;
        }
    }
};

CpuOffscreen::~CpuOffscreen() {
    // Walks a copy of the set, because release erases from cached_ and would invalidate the
    // iterator.
    for (const Texture* t : std::vector<const Texture*>(cached_.begin(), cached_.end())) t->release_gpu();
}

void CpuOffscreen::release(const Texture& texture) {
    delete static_cast<CachedView*>(texture.gpu);
    cached_.erase(&texture);
}

const std::vector<std::uint8_t>& CpuOffscreen::straight(const Texture& texture) {
    if (texture.render_target) return texture.pixels;
    const Texture& t = texture;
    if (t.gpu_owner != this) {
        // The gpu slot holds one owner's data, so whatever another owner left there goes before
        // this one moves in.
        t.release_gpu();
        t.gpu = new CachedView;
        t.gpu_owner = this;
        cached_.insert(&t);
    }
    auto* view = static_cast<CachedView*>(t.gpu);
    // A new view has version 0 and no pixels, so the size test forces the first fill even for a
    // texture still at version 0.
    if (view->version != t.version || view->pixels.size() != t.pixels.size()) {
        view->pixels = straight_pixels(t);
        view->version = t.version;
    }
    return view->pixels;
}

bool CpuOffscreen::create_target(Texture& target) {
    if (target.width <= 0 || target.height <= 0) return false;
    target.render_target = true;
    // Starts out as transparent black; calling this again on a target wipes it.
    target.pixels.assign(static_cast<std::size_t>(target.width) * target.height * 4, 0);
    ++target.version;
    return true;
}

void CpuOffscreen::clear(Texture& target, Color color) {
    if (!is_target(target)) return;
    std::uint8_t c[4] = {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    for (std::size_t i = 0; i < target.pixels.size(); i += 4) std::copy(c, c + 4, target.pixels.begin() + i);
    ++target.version;
}

void CpuOffscreen::draw(Texture& target, const std::vector<Vertex>& triangles, const Material& material,
                        const Texture* main) {
    if (!is_target(target)) return;
    const Texture* base = main ? main : material.main_texture();
    auto sampler_of = [this](const Texture* t) {
        Sampler s;
        // A texture whose buffer does not match its size leaves px null: as base it then counts as
        // plain white, as coverage it is left out.
        if (t && t->width > 0 && t->height > 0 &&
            t->pixels.size() == static_cast<std::size_t>(t->width) * t->height * 4) {
            s.px = straight(*t).data();
            s.w = t->width;
            s.h = t->height;
        }
        return s;
    };
    Sampler base_sampler = sampler_of(base);
    std::vector<Sampler> coverage;
    for (const Texture* t : material.coverage_textures())
        if (Sampler s = sampler_of(t); s.px) coverage.push_back(s);
    // A coverage texture that is the target itself reads what was there
    // before this draw.
    std::vector<std::uint8_t> before;
    // straight returns a target's own buffer, so equal pointers mean the draw would read what it
    // is writing. One snapshot serves every such sampler.
    for (Sampler& s : coverage)
        if (s.px == target.pixels.data()) {
            if (before.empty()) before = target.pixels;
            s.px = before.data();
        }
    if (base_sampler.px == target.pixels.data()) {
        if (before.empty()) before = target.pixels;
        base_sampler.px = before.data();
    }

    const Color tint = material.tint();
    const bool premultiplied = material.premultiplied_output();
    const float cutoff = material.cutoff();
    const BlendFactor src_f = material.blend_src(), dst_f = material.blend_dst();
    const int W = target.width, H = target.height;

    // One or two leftover vertices are ignored. Writing t + 2 on the left avoids size() - 2, which
    // would wrap around on an empty list.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vertex* v[3] = {&triangles[t], &triangles[t + 1], &triangles[t + 2]};
        float area = edge(v[0]->position, v[1]->position, v[2]->position);
        if (area == 0) continue;
        // Gives every triangle a positive area, so inside means all three edge values are
        // non-negative, and owns_ties sees one winding.
        if (area < 0) {
            std::swap(v[1], v[2]);
            area = -area;
        }
        Vec2 a = v[0]->position, b = v[1]->position, c = v[2]->position;
        // Clipping the box to the target keeps every write in the buffer; a triangle wholly
        // outside yields an empty range.
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(W - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(H - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        // Numbered by the opposite vertex, like w0 to w2 below.
        bool tie0 = owns_ties(b, c), tie1 = owns_ties(c, a), tie2 = owns_ties(a, b);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                float w0 = edge(b, c, p), w1 = edge(c, a, p), w2 = edge(a, b, p);
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                if ((w0 == 0 && !tie0) || (w1 == 0 && !tie1) || (w2 == 0 && !tie2)) continue;
                // Each weight is the share of the area opposite its vertex; taking l2 as the
                // remainder makes them sum to 1.
                float l0 = w0 / area, l1 = w1 / area, l2 = 1 - l0 - l1;
                Vec2 uv{v[0]->uv.x * l0 + v[1]->uv.x * l1 + v[2]->uv.x * l2,
                        v[0]->uv.y * l0 + v[1]->uv.y * l1 + v[2]->uv.y * l2};
                const Color& c0 = v[0]->color;
                const Color& c1 = v[1]->color;
                const Color& c2 = v[2]->color;
                float s[4] = {1, 1, 1, 1};
                if (base_sampler.px) base_sampler.sample(uv, s);
                s[0] *= (c0.r * l0 + c1.r * l1 + c2.r * l2) * tint.r;
                s[1] *= (c0.g * l0 + c1.g * l1 + c2.g * l2) * tint.g;
                s[2] *= (c0.b * l0 + c1.b * l1 + c2.b * l2) * tint.b;
                s[3] *= (c0.a * l0 + c1.a * l1 + c2.a * l2) * tint.a;
                for (const Sampler& cov : coverage) {
                    float m[4];
                    cov.sample(uv, m);
                    s[3] *= m[3];
                    // Premultiplied colour has to shrink along with its alpha.
                    if (premultiplied)
                        for (int k = 0; k < 3; ++k) s[k] *= m[3];
                }
                // Tested after coverage has reduced the alpha; a pixel exactly at the cutoff is
                // still drawn.
                if (s[3] < cutoff) continue;
                std::uint8_t* d = target.pixels.data() + (static_cast<std::size_t>(y) * W + x) * 4;
                // Both factors use the final source alpha and apply to all four channels. With
                // SrcAlpha and OneMinusSrcAlpha, red 1 at alpha 0.5 over red 0 stores 128.
                float fs = factor(src_f, s[3]), fd = factor(dst_f, s[3]);
                for (int k = 0; k < 4; ++k) d[k] = to_byte(s[k] * fs + d[k] / 255.0f * fd);
            }
    }
    // Goes up once per call, even if no pixel was covered; changed_regions compares this number to
    // notice new paint.
    ++target.version;
}

// Hands out the stored bytes unconverted; on failure out is left untouched.
bool CpuOffscreen::read(const Texture& target, Image& out) {
    if (!is_target(target)) return false;
    out.width = target.width;
    out.height = target.height;
    out.rgba = target.pixels;
    return true;
}

}  // namespace lq
