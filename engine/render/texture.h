#pragma once
// An image the renderer can draw: premultiplied RGBA8 pixels, rows from the
// top. The pixels are kept on the CPU side too, so sizes, bounds and hit
// tests work in headless runs that have no GPU; the drawing backend keeps
// its own GPU copy in `gpu`.
//
// A render target is a texture too (`render_target`): its pixels are what
// its draws blended, not premultiplied pictures, and they live wherever the
// backend that draws into it keeps them (on the GPU, or in `pixels` for the
// CPU canvas).
#include <cstdint>
#include <string>
#include <vector>

namespace lq {

struct Texture;

// Whoever set a texture's `gpu` copy; told when the texture goes away so
// that the copy never outlives it.
class GpuOwner {
  public:
    virtual void release(const Texture& texture) = 0;

  protected:
    ~GpuOwner() = default;
};

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA8, width * height * 4
    // Caches of a backend, set even through a const Texture: they never
    // change what the texture is.
    mutable void* gpu = nullptr;  // owned by the drawing backend
    std::uint64_t version = 1;    // bumped when pixels change, so the GPU copy follows
    bool render_target = false;
    mutable GpuOwner* gpu_owner = nullptr;

    Texture() = default;
    // A copy is a new picture with the same pixels and no GPU copy yet.
    Texture(const Texture& o)
        : name(o.name),
          width(o.width),
          height(o.height),
          pixels(o.pixels),
          version(o.version),
          render_target(o.render_target) {}
    Texture& operator=(const Texture& o) {
        if (this == &o) return *this;
        release_gpu();
        name = o.name;
        width = o.width;
        height = o.height;
        pixels = o.pixels;
        version = o.version;
        render_target = o.render_target;
        return *this;
    }
    ~Texture() { release_gpu(); }

    void release_gpu() const {
        if (gpu_owner) gpu_owner->release(*this);
        gpu = nullptr;
        gpu_owner = nullptr;
    }
};

}  // namespace lq
