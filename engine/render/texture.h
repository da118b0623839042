#pragma once
// An image the renderer can draw: premultiplied RGBA8 pixels, rows from the
// top. The pixels are kept on the CPU side too, so sizes, bounds and hit
// tests work in headless runs that have no GPU; the drawing backend keeps
// its own GPU copy in `gpu`.
#include <cstdint>
#include <string>
#include <vector>

namespace lq {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA8, width * height * 4
    void* gpu = nullptr;               // owned by the drawing backend
    std::uint64_t version = 1;         // bumped when pixels change, so the GPU copy follows
};

}  // namespace lq
