/*
 * Turns a painted canvas into a list of colours and counts the samples in it that match a target.
 * read_canvas fills the list that count_polish_samples then walks.
 */
#include "game/match/PolishCheck.h"

#include <cstdint>

#include "engine/render/render_texture.h"
#include "game/shell/ColorText.h"

int count_polish_samples(const std::vector<lq::Color>& pixels, lq::Color target) {
    int count = 0;
    for (std::size_t i = 0; i < pixels.size(); i += kPolishSampleStride) {
        const lq::Color& texel = pixels[i];
        // The exact test works because read_canvas turns byte 255 into exactly 1; byte 254 gives
        // about 0.996 and is left out.
        if (texel.a == 1.0f && same_color(texel, target)) ++count;
    }
    return count;
}

bool read_canvas(lq::Offscreen& offscreen, const lq::RenderTexture& canvas,
                 std::vector<lq::Color>& pixels) {
    lq::RenderTexture copy(offscreen, canvas.width(), canvas.height(), "polish check");
    lq::Material opaque;
    // One and Zero overwrite the cleared copy, so half-painted texels keep their own colour and
    // alpha.
    opaque.blend_src = lq::BlendFactor::One;
    opaque.blend_dst = lq::BlendFactor::Zero;
    copy.clear({0, 0, 0, 0});
    copy.draw_texture(
        {{0, 0}, {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())}},
        canvas.texture(), opaque);
    std::vector<std::uint8_t> rgba;
    if (!copy.read_pixels(rgba)) return false;
    pixels.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {rgba[4 * i] / 255.f, rgba[4 * i + 1] / 255.f, rgba[4 * i + 2] / 255.f,
                     rgba[4 * i + 3] / 255.f};
    return true;
}
