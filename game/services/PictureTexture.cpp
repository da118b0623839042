/*
 * Copies an image into a new texture and scales its colour channels by alpha, leaving alpha itself
 * unchanged.
 */
#include "game/services/PictureTexture.h"

std::unique_ptr<lq::Texture> picture_texture(const lq::Image& image, std::string name) {
    auto texture = std::make_unique<lq::Texture>();
    texture->name = std::move(name);
    texture->width = image.width;
    texture->height = image.height;
    texture->pixels = image.rgba;
    // The bound skips an incomplete pixel at the end.
    for (std::size_t i = 0; i + 3 < texture->pixels.size(); i += 4) {
        const unsigned a = texture->pixels[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        for (std::size_t c = 0; c < 3; ++c)
            texture->pixels[i + c] =
                static_cast<std::uint8_t>((texture->pixels[i + c] * a + 127) / 255);
    }
    return texture;
}
