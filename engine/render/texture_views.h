#pragma once
// Pixels derived from a texture for the ways a backend reads one besides
// drawing it as a picture, and for a picture drawn smaller than its pixels.
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace lq {

// Straight (not premultiplied) RGBA8, what a material's shader reads. A
// fully transparent texel has lost its colour to premultiplication; it takes
// the colour of the nearest texel that kept one, along its row and then
// along its column, so that filtering at soft edges never pulls in black.
// A render target is returned as it is.
std::vector<std::uint8_t> straight_pixels(const Texture& texture);

// What a sprite mask clips by: alpha remapped so that everything at or
// below the cutoff is hidden and full alpha stays full, with the edge kept
// smooth in between. Colour is white.
std::vector<std::uint8_t> mask_pixels(const Texture& texture, float cutoff);

// Premultiplied RGBA8 of width x height at half the size (at least one
// texel), each texel the average of a 2 x 2 block; an odd last row or
// column is left out, a side of one texel is kept. The new size goes to width and height.
// Premultiplied texels average without dark fringes.
std::vector<std::uint8_t> halved_pixels(const std::vector<std::uint8_t>& pixels, int& width,
                                        int& height);

}  // namespace lq
