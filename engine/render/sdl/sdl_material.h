#pragma once
// Drawing with a material on the SDL backend, where there are no shaders.
// A material without coverage textures is one blended draw. With them (a
// mask texture, a scribble's painted canvas) it takes a scratch target: the
// shader's colour is drawn into a cleared region of it, multiplied there by
// each coverage texture's alpha, and then put on the surface through the
// same triangles, read one texel per pixel, so the outline is exact however
// the triangles are transformed. "_Cutoff" has no blend-mode equivalent and
// is left to the CPU canvas; it only ever drops texels that are nearly clear.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

struct SDL_Texture;

namespace lq {

class SdlDraw;
class SdlTextures;
struct Material;
struct Texture;

// Where a draw lands: a target (null: the window) of this size, clipped.
struct SdlSurface {
    SDL_Texture* target = nullptr;
    int width = 0, height = 0;
    Rect clip;
};

// Onto the current target, for a material without coverage textures.
void draw_material_directly(SdlDraw& draw, SdlTextures& textures,
                            const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                            const Material& material, const Texture* main);
// Into the current target, a scratch whose region under the triangles is clear.
void shade_material(SdlDraw& draw, SdlTextures& textures, const std::vector<Vertex>& vertices,
                    const Affine2& to_pixels, const Material& material, const Texture* main);
// Then from that scratch (of `scratch_size`, where page = frame + `offset`)
// onto the current target with the material's blend.
void composite_material(SdlDraw& draw, SDL_Texture* scratch, Vec2 scratch_size, Vec2 offset,
                        const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                        const Material& material);
// All of it for one draw onto `surface`, with a scratch of its own in `scratch_slot`.
void draw_with_material(SdlDraw& draw, SdlTextures& textures, const SdlSurface& surface,
                        const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                        const Material& material, const Texture* main, int scratch_slot);

}  // namespace lq
