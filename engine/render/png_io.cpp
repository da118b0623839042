/*
 * Writes images to PNG files or memory and reads them back through stb, as four bytes per pixel
 * with rows from the top. Both writers check the buffer size first, because stb takes a bare
 * pointer and would read past a short buffer.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/renderer.h"

namespace lq {

bool write_png(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

bool encode_png(const Image& image, std::vector<std::uint8_t>& out) {
    out.clear();
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    // stb takes a plain function pointer, so the lambda captures nothing and out travels as the
    // context.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* first = static_cast<std::uint8_t*>(data);
        bytes->insert(bytes->end(), first, first + size);
    };
    return stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                                  image.width * 4) != 0;
}

bool read_png(const std::string& path, Image& out) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds; channels gets the file's
    // own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // On failure out keeps its old contents.
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool read_png_size(const std::string& path, int& width, int& height) {
    int channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) != 0 && width > 0 && height > 0;
}

}  // namespace lq
