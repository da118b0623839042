#pragma once
// An image the renderer can draw: premultiplied RGBA8 pixels, rows from the
// top. The pixels are kept on the CPU side too, so sizes, bounds and hit
// tests work in headless runs that have no GPU.
//
// A texture knows nothing of the backends that draw it. A backend keeps its
// own copies (on the GPU, or straightened for the CPU canvas) keyed by the
// texture's live id, which is never reused, and drops the copies of ids
// that are no longer alive; so either side may go first and neither holds a
// pointer into the other. A copy of a texture is a new picture with a new
// id and no backend copies yet.
//
// A picture read from a file (`reread` set) holds its pixels only while
// something needs them: a backend that has its own copy lets them go
// (`release_pixels`), and whoever needs them again asks `pixels_ready`,
// which reads the file again. `let_go` drops the backends' copies too (the
// texture takes a new id) when no open screen shows the picture.
//
// A render target is a texture too (`render_target`): its pixels are what
// its draws blended, not premultiplied pictures, and they live wherever the
// backend that draws into it keeps them (on the GPU, or in `pixels` for the
// CPU canvas).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace lq {

struct Texture : Trackable {
    std::string name;
    int width = 0;
    int height = 0;
    // Premultiplied RGBA8, width * height * 4; a cache of the file for a
    // picture that can read them again, so even a const texture may fill it.
    mutable std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;  // bumped when pixels change, so backend copies follow
    bool render_target = false;
    // Reads the picture's premultiplied pixels again; false when it cannot.
    std::function<bool(std::vector<std::uint8_t>&)> reread;
    // The pixels made smaller ahead of need (while the window opens), at
    // `share` of the size each way, for a backend that draws the picture
    // no larger than that.
    struct Smaller {
        float share = 0;
        int width = 0, height = 0;
        bool opaque = false;  // no transparent texel
        std::vector<std::uint8_t> pixels;
    };
    // Hands over such a copy, once, if one of at least `share` was made;
    // false otherwise (the pixels are then read as usual).
    std::function<bool(float share, Smaller&)> take_smaller;
    // A render target's latest versions and the pixels each changed (the
    // oldest first), so that a frame showing a canvas draws again only
    // where it was painted. A version without an entry changed it all.
    struct Damage {
        std::uint64_t version;
        Rect pixels;
    };
    std::vector<Damage> damage;
    static constexpr std::size_t kDamageKept = 64;

    Texture() = default;
    Texture(const Texture&) = default;
    // Keeps its id and takes a version none of its backend copies has seen.
    Texture& operator=(const Texture& o) {
        if (this == &o) return *this;
        std::uint64_t seen = version > o.version ? version : o.version;
        name = o.name;
        width = o.width;
        height = o.height;
        pixels = o.pixels;
        render_target = o.render_target;
        reread = o.reread;
        take_smaller = o.take_smaller;
        version = seen + 1;
        damage.clear();
        return *this;
    }

    // A new version whose change lies within `pixels`.
    void damaged(Rect pixels) {
        ++version;
        if (damage.size() >= kDamageKept) damage.erase(damage.begin());
        damage.push_back({version, pixels});
    }
    // What changed after version `since` up to now, in texels; false when
    // that is not known (too far back, or a change of all of it).
    bool damage_since(std::uint64_t since, Rect& out) const {
        std::uint64_t next = since + 1;
        for (const Damage& d : damage) {
            if (d.version <= since) continue;
            if (d.version != next) return false;
            const Rect& p = d.pixels;
            out = next == since + 1
                      ? p
                      : Rect{{std::min(out.min.x, p.min.x), std::min(out.min.y, p.min.y)},
                             {std::max(out.max.x, p.max.x), std::max(out.max.y, p.max.y)}};
            ++next;
        }
        return next > since + 1 && next == version + 1;
    }

    bool has_pixels() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * height * 4;
    }
    // has_pixels(), after reading a picture's pixels again if it let them go.
    bool pixels_ready() const {
        if (!has_pixels() && reread && !reread(pixels)) pixels.clear();
        return has_pixels();
    }
    // Frees the pixels of a picture that can read them again.
    void release_pixels() const {
        if (reread) std::vector<std::uint8_t>().swap(pixels);
    }
    // Frees the pixels and makes every backend drop its copy.
    void let_go() {
        release_pixels();
        renew();
    }
};

}  // namespace lq
