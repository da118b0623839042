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
// A render target is a texture too (`render_target`): its pixels are what
// its draws blended, not premultiplied pictures, and they live wherever the
// backend that draws into it keeps them (on the GPU, or in `pixels` for the
// CPU canvas).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace lq {

struct Texture : Trackable {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA8, width * height * 4
    std::uint64_t version = 1;         // bumped when pixels change, so backend copies follow
    bool render_target = false;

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
        version = seen + 1;
        return *this;
    }

    bool has_pixels() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace lq
