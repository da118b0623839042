// alpha_bleed IN.png OUT.png
//
// rsvg-convert writes fully transparent pixels as black. Filtering a scaled,
// rotated or mip-mapped sprite mixes those pixels into its edges, which then
// turn grey. This tool gives every fully transparent pixel the colour of the
// nearest visible pixels (alpha stays 0), growing outwards one ring at a time
// until the whole image is covered, so any amount of filtering stays clean.
//
// Nearly transparent pixels are recoloured the same way (keeping their alpha):
// PNG stores colour unpremultiplied in 8 bits, so the colour of a pixel with
// alpha 1 has been rounded to 0 or 255 per channel, and the faint rim of a
// soft shadow would otherwise spread red and black specks outwards.
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The written file is only a step: tools/pack-sprite.sh packs every sprite
// again, so zlib's quickest level does (its best took ten times as long for
// the same packed sprite). stb frees the buffer with free().
unsigned char* zlib_compress(unsigned char* data, int size, int* out_size, int /*quality*/) {
    uLongf capacity = compressBound(static_cast<uLong>(size));
    auto* out = static_cast<unsigned char*>(std::malloc(capacity));
    if (!out) return nullptr;
    if (compress2(out, &capacity, data, static_cast<uLong>(size), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *out_size = static_cast<int>(capacity);
    return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS zlib_compress
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

enum class Cell : unsigned char { Empty, Queued, Coloured };

// Below this alpha a pixel's colour is too coarsely rounded to pass on.
constexpr unsigned char kTrustedAlpha = 32;

struct Image {
    int width = 0;
    int height = 0;
    unsigned char* rgba = nullptr;

    unsigned char* at(int i) const { return rgba + 4 * static_cast<size_t>(i); }
};

template <typename Visit>
void for_each_neighbour(const Image& img, int i, Visit visit) {
    const int x = i % img.width;
    const int y = i / img.width;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= img.width || ny >= img.height)
                continue;
            visit(ny * img.width + nx);
        }
    }
}

void bleed(const Image& img) {
    const int count = img.width * img.height;
    std::vector<Cell> cells(static_cast<size_t>(count), Cell::Empty);
    for (int i = 0; i < count; ++i) {
        if (img.at(i)[3] >= kTrustedAlpha) cells[i] = Cell::Coloured;
    }

    std::vector<int> ring;
    auto queue_empty_neighbours = [&](int i) {
        for_each_neighbour(img, i, [&](int n) {
            if (cells[n] != Cell::Empty) return;
            cells[n] = Cell::Queued;
            ring.push_back(n);
        });
    };
    for (int i = 0; i < count; ++i) {
        if (cells[i] == Cell::Coloured) queue_empty_neighbours(i);
    }

    // Every pixel of a ring takes the mean of its already coloured neighbours;
    // the ring is coloured only after all of it has been computed, so the
    // result does not depend on the order in which pixels are visited.
    std::vector<int> next;
    while (!ring.empty()) {
        for (int i : ring) {
            int sum[3] = {0, 0, 0};
            int n_sum = 0;
            for_each_neighbour(img, i, [&](int n) {
                if (cells[n] != Cell::Coloured) return;
                for (int c = 0; c < 3; ++c) sum[c] += img.at(n)[c];
                ++n_sum;
            });
            for (int c = 0; c < 3; ++c) img.at(i)[c] = static_cast<unsigned char>(sum[c] / n_sum);
        }
        for (int i : ring) cells[i] = Cell::Coloured;
        next.clear();
        ring.swap(next);
        for (int i : next) queue_empty_neighbours(i);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: alpha_bleed IN.png OUT.png\n");
        return 2;
    }
    Image img;
    int channels = 0;
    img.rgba = stbi_load(argv[1], &img.width, &img.height, &channels, 4);
    if (img.rgba == nullptr) {
        std::fprintf(stderr, "alpha_bleed: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    bleed(img);
    const int ok = stbi_write_png(argv[2], img.width, img.height, 4, img.rgba, img.width * 4);
    stbi_image_free(img.rgba);
    if (!ok) {
        std::fprintf(stderr, "alpha_bleed: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
