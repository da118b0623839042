#pragma once
// Render targets in plain memory, for runs with no renderer (headless
// tests and scenario scripts): the same pixels as the GPU within rounding,
// so painting and its read-back behave the same without a display. Targets
// keep their pixels in Texture::pixels.
#include <unordered_set>
#include <vector>

#include "engine/render/offscreen.h"

namespace lq {

class CpuOffscreen : public Offscreen, private GpuOwner {
  public:
    CpuOffscreen() = default;
    CpuOffscreen(const CpuOffscreen&) = delete;
    CpuOffscreen& operator=(const CpuOffscreen&) = delete;
    ~CpuOffscreen() override;

    bool create_target(Texture& target) override;
    void clear(Texture& target, Color color) override;
    void draw(Texture& target, const std::vector<Vertex>& triangles, const Material& material,
              const Texture* main) override;
    bool read(const Texture& target, Image& out) override;

  private:
    struct Sampler;
    void release(const Texture& texture) override;
    // Straight colour of a picture, kept until its pixels change; a render
    // target's own pixels.
    const std::vector<std::uint8_t>& straight(const Texture& texture);

    std::unordered_set<const Texture*> cached_;
};

}  // namespace lq
