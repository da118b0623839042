#pragma once
// Drawing into render targets, for the painting surface: the service a
// RenderTexture draws through. The SDL renderer provides it on the GPU;
// CpuOffscreen provides the same results in plain memory for runs without
// a renderer, so painting and its read-back work headless too.
//
// A backend is Trackable: render textures hold a Ref to it, which reads
// null once the backend is gone, so a canvas that outlives its backend
// draws and reads nothing instead of touching freed memory.
//
// Coordinates are the target's pixels: x to the right, y downward, (0, 0)
// the top-left corner of texel (0, 0).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"

namespace lq {

struct Material;

class Offscreen : public Trackable {
  public:
    Offscreen() = default;
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    virtual ~Offscreen() = default;
    // Makes `target` (its width and height set) a render target, cleared
    // to transparent black; false when the backend cannot.
    virtual bool create_target(Texture& target) = 0;
    virtual void clear(Texture& target, Color color) = 0;
    // Triangles in target pixels drawn with a material; `main`, when set,
    // stands in for the material's main texture (a brush tip stamped with
    // the pen material). Vertex colours multiply the material's colour.
    virtual void draw(Texture& target, const std::vector<Vertex>& triangles,
                      const Material& material, const Texture* main) = 0;
    // The target's RGBA8 pixels, rows from the top.
    virtual bool read(const Texture& target, Image& out) = 0;
    // Puts `rgba` (a w x h block, rows from the top, as read) back at
    // (x, y) exactly, no blending: an undone stroke's tiles. The block lies
    // inside the target.
    virtual void write(Texture& target, int x, int y, int w, int h,
                       const std::vector<std::uint8_t>& rgba) = 0;
};

}  // namespace lq
