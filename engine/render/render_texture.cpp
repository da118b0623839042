#include "engine/render/render_texture.h"

#include <algorithm>
#include <cstring>

namespace lq {

RenderTexture::RenderTexture(Offscreen& backend, int width, int height, std::string name)
    : backend_(backend) {
    texture_.name = std::move(name);
    texture_.width = std::max(width, 0);
    texture_.height = std::max(height, 0);
    texture_.render_target = true;
    valid_ = texture_.width > 0 && texture_.height > 0 && backend_.create_target(texture_);
}

void RenderTexture::clear(Color color) {
    if (valid_) backend_.clear(texture_, color);
}

void RenderTexture::draw_texture(Rect r, const Texture& texture, const Material& material) {
    if (!valid_) return;
    Color white{};
    Vertex tl{r.min, white, {0, 0}}, tr{{r.max.x, r.min.y}, white, {1, 0}};
    Vertex br{r.max, white, {1, 1}}, bl{{r.min.x, r.max.y}, white, {0, 1}};
    backend_.draw(texture_, {tl, tr, br, tl, br, bl}, material, &texture);
}

void RenderTexture::draw_triangles(const std::vector<Vertex>& pixels, const Material& material) {
    if (valid_ && !pixels.empty()) backend_.draw(texture_, pixels, material, nullptr);
}

bool RenderTexture::read_pixels(std::vector<std::uint8_t>& rgba) const {
    Image image;
    if (!valid_ || !backend_.read(texture_, image)) return false;
    std::size_t row = static_cast<std::size_t>(image.width) * 4;
    rgba.resize(row * image.height);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(rgba.data() + row * y, image.rgba.data() + row * (image.height - 1 - y), row);
    return true;
}

}  // namespace lq
