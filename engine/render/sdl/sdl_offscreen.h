/*
 * Declares the Offscreen implementation that paints canvases through the renderer's shared drawing
 * and texture objects, so a canvas painted here can be shown by a frame without a copy through the
 * CPU.
 */
#pragma once
// Render targets on the GPU through the SDL renderer (see Offscreen).
#include "engine/render/offscreen.h"

namespace lq {

class SdlDraw;
class SdlTextures;

class SdlOffscreen : public Offscreen {
  public:
    SdlOffscreen(SdlDraw& draw, SdlTextures& textures) : draw_(draw), textures_(textures) {}

    bool create_target(Texture& target) override;
    void clear(Texture& target, Color color) override;
    void draw(Texture& target, const std::vector<Vertex>& triangles, const Material& material,
              const Texture* main) override;
    bool read(const Texture& target, Image& out) override;
    void write(Texture& target, int x, int y, int w, int h,
               const std::vector<std::uint8_t>& rgba) override;

  private:
    // Both are borrowed, not owned, and must outlive this object.
    SdlDraw& draw_;
    SdlTextures& textures_;
};

}  // namespace lq
