#include <fcntl.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/render/decode_target.h"
#include "engine/render/renderer.h"

namespace lq {

// The picture goes to a temporary file beside `path`, every write and the
// close checked, and takes the name only when whole: a full disk neither
// leaves a truncated picture reported as written nor spoils the one there.
bool write_png(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> png;
    if (!encode_png(image, png)) return false;
    static std::atomic<unsigned> written{0};
    const std::string temporary =
        path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(written++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < png.size()) {
        ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bool whole = done == png.size();
    whole = ::close(fd) == 0 && whole;
    if (whole && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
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

// Decoded into the Image's own pixels where the decoder allows it, so that
// a large picture is not held twice while it is read.
bool read_png(const std::string& path, Image& out) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    int w = 0, h = 0, channels = 0;
    bool read = false;
    std::vector<std::uint8_t> pixels;
    if (stbi_info_from_file(file, &w, &h, &channels) && w > 0 && h > 0) {
        const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
        DecodeTarget target(pixels, bytes);
        int dw = 0, dh = 0;
        stbi_uc* data = stbi_load_from_file(file, &dw, &dh, &channels, 4);
        read = data && dw == w && dh == h;
        if (read && !target.holds(data)) pixels.assign(data, data + bytes);
        stbi_image_free(data);
    }
    std::fclose(file);
    if (!read) return false;
    out.width = w;
    out.height = h;
    out.rgba = std::move(pixels);
    return true;
}

bool read_png_size(const std::string& path, int& width, int& height) {
    int channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) != 0 && width > 0 && height > 0;
}

}  // namespace lq
