#include "engine/render/dirty_region.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/uv_mapping.h"

namespace lq {
namespace {

// Filtering and the rasterizer's edge rules reach a little past the
// vertices; a changed item's box takes this much more all round.
constexpr float kPad = 2;

class Hasher {
  public:
    void add(std::uint64_t v) {
        h_ = mix(h_ ^ (v + 0x9e3779b97f4a7c15ULL + (h_ << 6) + (h_ >> 2)));
    }
    void add(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        add(std::uint64_t{bits});
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    // The canvas counts by its identity alone; its paint is followed apart.
    void add(const Texture* t, const Texture* canvas = nullptr) {
        add(std::uint64_t{t ? t->live_id() : 0});
        add(std::uint64_t{t && t != canvas ? t->version : 0});
    }
    void add(const std::vector<Vertex>& vertices) {
        add(std::uint64_t{vertices.size()});
        for (const Vertex& v : vertices) {
            add(v.position);
            add(v.color);
            add(v.uv);
        }
    }
    std::uint64_t value() const { return h_; }

  private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t h_ = 0x243f6a8885a308d3ULL;
};

std::uint64_t print_of(const SpriteMask& mask) {
    Hasher h;
    h.add(mask.sprite ? mask.sprite->texture : nullptr);
    h.add(mask.alpha_cutoff);
    h.add(mask.world_quad());
    return h.value();
}

void add_material(Hasher& h, const Material& m, const Texture* canvas) {
    h.add(std::uint64_t{static_cast<unsigned>(m.shader)});
    h.add(m.color);
    h.add(std::uint64_t{static_cast<unsigned>(m.blend_src)});
    h.add(std::uint64_t{static_cast<unsigned>(m.blend_dst)});
    h.add(m.alpha);
    h.add(m.cutoff);
    h.add(std::uint64_t{static_cast<unsigned>(m.cull)});
    for (const Texture* t : {m.main_tex, m.source_tex, m.render_tex, m.mask_tex}) h.add(t, canvas);
}

// The one render target an item shows, or none (none too when it shows
// two: then both count by version).
const Texture* canvas_of(const DrawItem& item) {
    const Texture* found = nullptr;
    int targets = 0;
    auto look = [&](const Texture* t) {
        if (t && t->render_target && t != found) {
            found = t;
            ++targets;
        }
    };
    if (item.material) {
        for (const Texture* t : {item.material->main_tex, item.material->source_tex,
                                 item.material->render_tex, item.material->mask_tex})
            look(t);
    } else {
        look(item.texture);
    }
    return targets == 1 ? found : nullptr;
}

// Where texels of `canvas` land in the frame, when every vertex maps its
// texture coordinate to its position by one affine map (a quad, however
// turned or skewed).
bool flat_mapping(const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                  const Texture& canvas, Affine2& out) {
    if (canvas.width <= 0 || canvas.height <= 0) return false;
    const std::optional<Affine2> mapped = uv_to_pixels(vertices, to_pixels, 0.5f);
    if (!mapped) return false;
    out = *mapped * Affine2::scale({1.0f / static_cast<float>(canvas.width),
                                    1.0f / static_cast<float>(canvas.height)});
    return true;
}

Rect padded_inside(Rect r, const Rect& within) {
    return {{std::max(std::floor(r.min.x - kPad), within.min.x),
             std::max(std::floor(r.min.y - kPad), within.min.y)},
            {std::min(std::ceil(r.max.x + kPad), within.max.x),
             std::min(std::ceil(r.max.y + kPad), within.max.y)}};
}

float area(const Rect& r) {
    return (r.max.x - r.min.x) * (r.max.y - r.min.y);
}

// Adds a box to disjoint regions: it swallows every region it meets, and
// beyond `most` regions the pair whose union wastes least is merged.
void add_region(std::vector<Rect>& regions, Rect box, int most) {
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < regions.size(); ++i)
            if (overlaps(regions[i], box)) {
                box = united(box, regions[i]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
                grew = true;
                break;
            }
    }
    regions.push_back(box);
    if (static_cast<int>(regions.size()) <= most) return;
    std::size_t best_a = 0, best_b = 1;
    float least = -1;
    for (std::size_t a = 0; a < regions.size(); ++a)
        for (std::size_t b = a + 1; b < regions.size(); ++b) {
            float waste =
                area(united(regions[a], regions[b])) - area(regions[a]) - area(regions[b]);
            if (least < 0 || waste < least) {
                least = waste;
                best_a = a;
                best_b = b;
            }
        }
    Rect merged = united(regions[best_a], regions[best_b]);
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(best_b));
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(best_a));
    add_region(regions, merged, most);
}

// Positions (into `keys`) of one longest strictly increasing run of them.
std::vector<bool> longest_increasing(const std::vector<std::size_t>& keys) {
    std::vector<std::size_t> tails;  // position of the last key of the best run of each length
    std::vector<std::ptrdiff_t> before(keys.size(), -1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), keys[i],
                                   [&](std::size_t t, std::size_t k) { return keys[t] < k; });
        if (at != tails.begin()) before[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> in(keys.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
         i = before[static_cast<std::size_t>(i)])
        in[static_cast<std::size_t>(i)] = true;
    return in;
}

}  // namespace

std::vector<ItemPrint> print_items(const std::vector<DrawItem>& items, const Affine2& to_pixels,
                                   Rect view) {
    std::vector<ItemPrint> prints;
    prints.reserve(items.size());
    std::unordered_map<const SpriteMask*, std::uint64_t> masks;
    for (const DrawItem& item : items) {
        ItemPrint p;
        p.canvas = canvas_of(item);
        Hasher h;
        h.add(item.material ? nullptr : item.texture, p.canvas);
        h.add(item.vertices);
        h.add(std::uint64_t{static_cast<unsigned>(item.blend)});
        if (item.mask) {
            auto [at, fresh] = masks.try_emplace(item.mask, 0);
            if (fresh) at->second = print_of(*item.mask);
            h.add(at->second);
            h.add(std::uint64_t{item.mask_outside ? 2u : 1u});
        }
        if (item.material) add_material(h, *item.material, p.canvas);
        p.print = h.value();
        p.box = {{1, 1}, {0, 0}};
        if (item.vertices.size() >= 3) {
            Rect inside = padded_inside(DrawList::bounds(item.vertices, to_pixels), view);
            if (inside.max.x > inside.min.x && inside.max.y > inside.min.y) p.box = inside;
        }
        if (p.canvas) {
            p.canvas_version = p.canvas->version;
            p.flat = flat_mapping(item.vertices, to_pixels, *p.canvas, p.texels_to_pixels);
        }
        prints.push_back(p);
    }
    return prints;
}

std::vector<Rect> changed_regions(const std::vector<ItemPrint>& before,
                                  const std::vector<ItemPrint>& now, int most) {
    // Items alike in both frames pair up in order, the n-th of a print in
    // one with the n-th in the other; alike items draw alike pixels, so
    // which of them pair makes no difference.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> earlier;
    for (std::size_t i = 0; i < before.size(); ++i) earlier[before[i].print].push_back(i);
    std::unordered_map<std::uint64_t, std::size_t> taken;
    std::vector<bool> kept(before.size(), false);
    std::vector<std::size_t> pair_before, pair_now;
    std::vector<Rect> regions;
    auto changed = [&](const Rect& box) {
        if (box.max.x > box.min.x && box.max.y > box.min.y) add_region(regions, box, most);
    };
    for (std::size_t j = 0; j < now.size(); ++j) {
        auto at = earlier.find(now[j].print);
        std::size_t& next = taken[now[j].print];
        if (at == earlier.end() || next >= at->second.size()) {
            changed(now[j].box);
            continue;
        }
        std::size_t i = at->second[next++];
        kept[i] = true;
        pair_before.push_back(i);
        pair_now.push_back(j);
        const ItemPrint& p = now[j];
        if (!p.canvas || p.canvas_version == before[i].canvas_version) continue;
        // Painted since: where the paint lands, or all of it when that is not known.
        Rect texels;
        if (p.flat && p.canvas->damage_since(before[i].canvas_version, texels))
            changed(padded_inside(transformed_bounds(p.texels_to_pixels, texels), p.box));
        else
            changed(p.box);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) changed(before[i].box);
    // A pixel keeps its colour when the items over it are the same and in
    // the same order. The longest run of pairs whose order both frames
    // share stays put; the others moved past something and are redrawn.
    std::vector<bool> in_order = longest_increasing(pair_before);
    for (std::size_t k = 0; k < pair_now.size(); ++k)
        if (!in_order[k]) changed(now[pair_now[k]].box);
    return regions;
}

}  // namespace lq
