#pragma once
// What the drawing tests share: pictures made in code (so that a change of
// the game's art never moves a golden image), a headless SDL renderer when
// this machine can give one, and the comparison with golden PNGs.
//
// Goldens live in tests/golden/<name>.png. LACQUER_UPDATE_GOLDEN=1 rewrites
// them from what is drawn now; otherwise a mismatch writes the drawn image
// beside the test's temporary files for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sdl/sdl_headless_window.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace lq::testing {

// w x h premultiplied pixels from a function of the texel giving straight RGBA.
template <class F>
Texture make_texture(const std::string& name, int w, int h, F colour_at) {
    Texture t;
    t.name = name;
    t.width = w;
    t.height = h;
    t.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = colour_at(x, y);
            std::uint8_t* p = t.pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
            p[0] = byte(c.r * c.a);
            p[1] = byte(c.g * c.a);
            p[2] = byte(c.b * c.a);
            p[3] = byte(c.a);
        }
    return t;
}

// Four quadrants (red top-left, green top-right, blue bottom-left, yellow
// bottom-right) inside a white frame: shows orientation and skew at a glance.
inline Texture quadrants_texture(int size = 32) {
    return make_texture("quadrants", size, size, [size](int x, int y) {
        int edge = size / 16 + 1;
        if (x < edge || y < edge || x >= size - edge || y >= size - edge) return Color{1, 1, 1, 1};
        bool right = x >= size / 2, bottom = y >= size / 2;
        if (!right && !bottom) return Color{0.9f, 0.1f, 0.2f, 1};
        if (right && !bottom) return Color{0.1f, 0.8f, 0.3f, 1};
        if (!right && bottom) return Color{0.2f, 0.3f, 0.9f, 1};
        return Color{0.95f, 0.85f, 0.1f, 1};
    });
}

// An ellipse of full alpha with a one-texel soft edge: a nail-like mask.
inline Texture oval_texture(int w, int h) {
    return make_texture("oval", w, h, [w, h](int x, int y) {
        float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
        float d = std::sqrt(dx * dx + dy * dy);
        float px = 2.0f / std::min(w, h);  // one texel in these units, roughly
        float a = std::clamp((1 - d) / px + 0.5f, 0.0f, 1.0f);
        return Color{1, 1, 1, a};
    });
}

// A picture read from a file: its pixels as they are now can be read again,
// and each reading is counted in `reads` where one is given.
inline void reread_from_its_file(Texture& picture, int* reads = nullptr) {
    picture.reread = [file = picture.pixels, reads](std::vector<std::uint8_t>& px) {
        if (reads) ++*reads;
        px = file;
        return true;
    };
}

// Diagonal stripes of two colours: a pattern layer.
inline Texture stripes_texture(int size = 32) {
    return make_texture("stripes", size, size, [](int x, int y) {
        return ((x + y) / 4) % 2 ? Color{0.95f, 0.5f, 0.7f, 1} : Color{0.3f, 0.1f, 0.4f, 1};
    });
}

// A white disc fading out to its rim: a soft brush tip.
inline Texture soft_tip_texture(int size) {
    return make_texture("tip", size, size, [size](int x, int y) {
        float r = size / 2.0f;
        float d = std::sqrt((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r)) / r;
        return Color{1, 1, 1, std::clamp((1 - d) * 2, 0.0f, 1.0f)};
    });
}

inline Sprite sprite_of(const Texture& t, float ppu, Vec2 pivot = {0.5f, 0.5f}) {
    Sprite s;
    s.name = t.name;
    s.texture = &t;
    s.region = {{0, 0}, {static_cast<float>(t.width), static_cast<float>(t.height)}};
    s.pivot = pivot;
    s.pixels_per_unit = ppu;
    return s;
}

// One headless window for the whole test run: opening a GL context costs
// more than most of the tests.
class Gpu {
  public:
    static constexpr int kWidth = 320, kHeight = 180;
    // Null when this machine has no renderer; `why` then says why.
    static SdlHeadlessWindow* window(std::string& why) {
        static std::string reason;
        static std::unique_ptr<SdlHeadlessWindow> w =
            SdlHeadlessWindow::open(kWidth, kHeight, reason);
        why = reason;
        return w.get();
    }
};

#define LQ_NEED_GPU(window_var)                                                   \
    std::string lq_gpu_why;                                                       \
    ::lq::SdlHeadlessWindow* window_var = ::lq::testing::Gpu::window(lq_gpu_why); \
    if (!window_var) GTEST_SKIP() << "no headless renderer: " << lq_gpu_why

inline std::string golden_path(const std::string& name) {
    return std::string(LACQUER_TEST_DIR) + "/golden/" + name + ".png";
}

// Every channel of every pixel within `tolerance` (of 255) of the golden.
inline ::testing::AssertionResult matches_golden(const Image& image, const std::string& name,
                                                 int tolerance) {
    const char* update = std::getenv("LACQUER_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!write_png(image, golden_path(name)))
            return ::testing::AssertionFailure() << "cannot write " << golden_path(name);
        return ::testing::AssertionSuccess() << "rewrote " << golden_path(name);
    }
    Image golden;
    if (!read_png(golden_path(name), golden))
        return ::testing::AssertionFailure()
               << "no golden " << golden_path(name) << " (LACQUER_UPDATE_GOLDEN=1 makes it)";
    if (golden.width != image.width || golden.height != image.height)
        return ::testing::AssertionFailure()
               << name << ": drew " << image.width << "x" << image.height << ", golden is "
               << golden.width << "x" << golden.height;
    int worst = 0;
    std::size_t off = 0, first = 0;
    for (std::size_t i = 0; i < image.rgba.size(); ++i) {
        int d = std::abs(int(image.rgba[i]) - int(golden.rgba[i]));
        if (d > tolerance && off++ == 0) first = i;
        worst = std::max(worst, d);
    }
    if (off == 0) return ::testing::AssertionSuccess();
    std::string actual = ::testing::TempDir() + name + ".actual.png";
    write_png(image, actual);
    std::size_t px = first / 4;
    return ::testing::AssertionFailure()
           << name << ": " << off << " channel values off by more than " << tolerance << " (worst "
           << worst << "), first at x=" << px % image.width << " y=" << px / image.width
           << "; drawn: " << actual;
}

}  // namespace lq::testing
