#pragma once
// A W x H render target and the drawing a painting surface does into it:
// clear, textured rectangles (brush stamps) and triangle lists (vector
// strokes) with a material, and the read-back. Its texture() can be shown
// by a material, a RawImage or a MeshRenderer like any other texture.
//
// It may outlive its backend (a scene torn down after the renderer, a web
// page whose context went away): from then on it is not valid, draws
// nothing and reads nothing back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/offscreen.h"
#include "engine/scene/ref.h"

namespace lq {

class RenderTexture {
  public:
    RenderTexture(Offscreen& backend, int width, int height, std::string name = "render texture");
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // False when the backend could not make the target or is gone; drawing
    // then does nothing.
    bool valid() const { return made_ && backend_; }
    int width() const { return texture_.width; }
    int height() const { return texture_.height; }
    const Texture& texture() const { return texture_; }

    void clear(Color color);
    // `pixels` has its min corner at the top-left; the whole of `texture` is
    // drawn into it with `material` ("_MainTex" is the texture).
    void draw_texture(Rect pixels, const Texture& texture, const Material& material);
    void draw_triangles(const std::vector<Vertex>& pixels, const Material& material);
    // RGBA8, rows from the lower left (row 0 is the bottom of the canvas).
    bool read_pixels(std::vector<std::uint8_t>& rgba) const;
    // Puts a w x h block of RGBA8 (rows from the top) back at (x, y), x
    // right and y down from the top-left, exactly as given.
    void write_pixels(int x, int y, int w, int h, const std::vector<std::uint8_t>& rgba);

  private:
    Offscreen* backend() const { return made_ ? backend_.get() : nullptr; }

    Ref<Offscreen> backend_;
    Texture texture_;
    bool made_ = false;
};

}  // namespace lq
