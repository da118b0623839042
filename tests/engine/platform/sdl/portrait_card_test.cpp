#include "engine/platform/sdl/portrait_card.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lq
