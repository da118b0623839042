#include "engine/platform/sdl/portrait_card.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sdl/sdl_renderer.h"

namespace lq {
namespace {

struct Fit {
    int window_w, window_h;
    FitBox box;
};

// The 720 x 1280 card is shown whole and centred in any upright window;
// only a window taller than wide shows it.
TEST(PortraitCard, TheCardFitsWholeAndCentredInAnyUprightWindow) {
    const Fit fits[] = {
        {720, 1280, {0, 0, 720, 1280}},    {1080, 2400, {0, 240, 1080, 1920}},
        {600, 800, {75, 0, 450, 800}},     {360, 640, {0, 0, 360, 640}},
        {1000, 1001, {218, 0, 563, 1001}},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(std::to_string(f.window_w) + "x" + std::to_string(f.window_h));
        EXPECT_TRUE(is_portrait(f.window_w, f.window_h));
        FitBox box = fit_inside(720, 1280, f.window_w, f.window_h);
        EXPECT_EQ(box.x, f.box.x);
        EXPECT_EQ(box.y, f.box.y);
        EXPECT_EQ(box.w, f.box.w);
        EXPECT_EQ(box.h, f.box.h);
    }
    EXPECT_FALSE(is_portrait(1280, 720));
    EXPECT_FALSE(is_portrait(800, 800));
    EXPECT_EQ(fit_inside(0, 0, 720, 1280).w, 0) << "no picture, nothing to place";
}

// A card whose picture has not arrived (a page fetches it after its first
// frame) is the letterbox colour alone, and the picture once it is there.
TEST(PortraitCard, APictureThatArrivesLateIsShownOnceItIsThere) {
    const std::string png = testing::TempDir() + "/late-card.png";
    std::filesystem::remove(png);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 90, 160, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    auto middle = [&] {
        const auto* px =
            static_cast<const std::uint8_t*>(surface->pixels) + 80 * surface->pitch + 45 * 4;
        return std::vector<int>{px[0], px[1], px[2]};
    };
    const Color bar = SdlRenderer::kLetterbox;
    const std::vector<int> letterbox = {static_cast<int>(bar.r * 255),
                                        static_cast<int>(bar.g * 255),
                                        static_cast<int>(bar.b * 255)};
    PortraitCard card([&] { return png; });
    card.draw(renderer);
    EXPECT_EQ(middle(), letterbox);
    std::filesystem::copy_file(LACQUER_BUILT_ASSET_DIR "/sprites/Turn_Phone.png", png);
    card.draw(renderer);
    EXPECT_NE(middle(), letterbox) << "the picture that arrived is shown";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace lq
