#pragma once
// Render targets in plain memory, for runs with no renderer (headless
// tests and scenario scripts): the same pixels as the GPU within rounding,
// so painting and its read-back behave the same without a display. Targets
// keep their pixels in Texture::pixels; pictures that are drawn get a
// straight-colour copy here, by live id, dropped once the picture is gone.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/offscreen.h"

namespace lq {

class CpuOffscreen : public Offscreen {
  public:
    CpuOffscreen() = default;
    CpuOffscreen(const CpuOffscreen&) = delete;
    CpuOffscreen& operator=(const CpuOffscreen&) = delete;

    bool create_target(Texture& target) override;
    void clear(Texture& target, Color color) override;
    void draw(Texture& target, const std::vector<Vertex>& triangles, const Material& material,
              const Texture* main) override;
    bool read(const Texture& target, Image& out) override;
    void write(Texture& target, int x, int y, int w, int h,
               const std::vector<std::uint8_t>& rgba) override;

  private:
    struct Sampler;
    struct StraightCopy {
        std::vector<std::uint8_t> pixels;
        std::uint64_t version = 0;
    };
    // Straight colour of a picture, kept until its pixels change; a render
    // target's own pixels.
    const std::vector<std::uint8_t>& straight(const Texture& texture);

    void sweep();

    std::unordered_map<std::uint64_t, StraightCopy> straight_;  // by live id
};

}  // namespace lq
