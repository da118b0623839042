/*
 * Draws into one texture through a backend it does not own. The constructor asks the backend for
 * the target once; each later call looks the backend up again and does nothing when there is none,
 * so callers need no check before drawing.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cstring>

namespace lq {

RenderTexture::RenderTexture(Offscreen& backend, int width, int height, std::string name)
    : backend_(&backend) {
    texture_.name = std::move(name);
    texture_.width = std::max(width, 0);
    texture_.height = std::max(height, 0);
    texture_.render_target = true;
    // The size is set first, because create_target reads it from the texture. An empty size skips
    // the backend and leaves made_ false.
    made_ = texture_.width > 0 && texture_.height > 0 && backend.create_target(texture_);
}

void RenderTexture::clear(Color color) {
    if (Offscreen* b = backend()) b->clear(texture_, color);
}

void RenderTexture::draw_texture(Rect r, const Texture& texture, const Material& material) {
    Offscreen* b = backend();
    if (!b) return;
    Color white{};
    Vertex tl{r.min, white, {0, 0}}, tr{{r.max.x, r.min.y}, white, {1, 0}};
    Vertex br{r.max, white, {1, 1}}, bl{{r.min.x, r.max.y}, white, {0, 1}};
    b->draw(texture_, {tl, tr, br, tl, br, bl}, material, &texture);
}

void RenderTexture::draw_triangles(const std::vector<Vertex>& pixels, const Material& material) {
    Offscreen* b = backend();
    if (b && !pixels.empty()) b->draw(texture_, pixels, material, nullptr);
}

bool RenderTexture::read_pixels(std::vector<std::uint8_t>& rgba) const {
    Image image;
    Offscreen* b = backend();
    if (!b || !b->read(texture_, image)) return false;
    // The backend's rows start at the top, this buffer's at the bottom: with height 3, row 0 is
    // copied from row 2.
    std::size_t row = static_cast<std::size_t>(image.width) * 4;
    rgba.resize(row * image.height);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(rgba.data() + row * y, image.rgba.data() + row * (image.height - 1 - y), row);
    return true;
}

void RenderTexture::write_pixels(int x, int y, int w, int h,
                                 const std::vector<std::uint8_t>& rgba) {
    if (Offscreen* b = backend()) b->write(texture_, x, y, w, h, rgba);
}

}  // namespace lq
