#pragma once
// Drawing with a material on the SDL backend, where there are no shaders:
// the masked and scribble cases are built from blend passes in a scratch
// target (the shader's colour; times each coverage texture's alpha; then
// blended onto the surface with the material's factors through the same
// triangles, read one texel per pixel), so the outline is exact however the
// triangles are transformed. "_Cutoff" has no blend-mode equivalent and is
// left to the CPU canvas; it only ever drops texels that are nearly clear.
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

void draw_with_material(SdlDraw& draw, SdlTextures& textures, const SdlSurface& surface,
                        const std::vector<Vertex>& vertices, const Affine2& to_pixels, const Material& material,
                        const Texture* main, int scratch_slot);

}  // namespace lq
