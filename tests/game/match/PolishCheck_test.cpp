/*
 * Builds canvases texel by texel and checks how many of their samples count as painted in a target
 * colour. The first tests take the stride from kPolishSampleStride, while the last spells out the
 * index steps, so a changed stride cannot shift canvas and check together unnoticed. Coverage is
 * held to a pass mark of 75 samples.
 */
#include "game/match/PolishCheck.h"

#include <gtest/gtest.h>

namespace {

const lq::Color kPink{1, 105 / 255.f, 180 / 255.f, 1};

// A canvas whose first `painted` samples (every 25th texel) hold `texel`.
std::vector<lq::Color> canvas_with_samples(int painted, lq::Color texel) {
    // This size gives exactly 100 samples, the last at 99 strides, so painted must not exceed 100
    // or the loop writes past the end.
    std::vector<lq::Color> pixels(100 * kPolishSampleStride, lq::Color{0, 0, 0, 0});
    for (int i = 0; i < painted; ++i)
        pixels[static_cast<std::size_t>(i) * kPolishSampleStride] = texel;
    return pixels;
}

TEST(PolishCheck, NeedsSeventyFiveExactSamples) {
    EXPECT_FALSE(polish_covers(canvas_with_samples(74, kPink), kPink));
    EXPECT_TRUE(polish_covers(canvas_with_samples(75, kPink), kPink));
}

TEST(PolishCheck, CountsOnlyOpaqueTexelsOfTheTargetColour) {
    lq::Color half_painted = kPink;
    // One 8-bit step below opaque is enough to reject a texel, although 80 samples would otherwise
    // pass the mark of 75.
    half_painted.a = 254 / 255.f;
    EXPECT_EQ(count_polish_samples(canvas_with_samples(80, half_painted), kPink), 0);
    EXPECT_EQ(count_polish_samples(canvas_with_samples(80, {1, 0, 0, 1}), kPink), 0);
}

TEST(PolishCheck, LooksOnlyAtEveryTwentyFifthTexel) {
    std::vector<lq::Color> pixels(100 * kPolishSampleStride, kPink);
    for (std::size_t i = 0; i < pixels.size(); i += kPolishSampleStride) pixels[i] = {0, 0, 0, 0};
    EXPECT_EQ(count_polish_samples(pixels, kPink), 0);
}

}  // namespace

namespace {

// Written out, not built from the stride the check uses: a check that
// strode otherwise would count these canvases differently.
TEST(PolishCheck, TheSamplesAreTexelsZeroTwentyFiveFifty) {
    std::vector<lq::Color> on_the_samples(2000, lq::Color{0, 0, 0, 0});
    for (std::size_t i = 0; i < 2000; i += 25) on_the_samples[i] = kPink;
    EXPECT_EQ(count_polish_samples(on_the_samples, kPink), 80);
    std::vector<lq::Color> beside_them(2000, lq::Color{0, 0, 0, 0});
    for (std::size_t i = 1; i < 2000; i += 25) beside_them[i] = kPink;
    EXPECT_EQ(count_polish_samples(beside_them, kPink), 0);
    // Steps of 24 and 25 share no factor, so they meet only at multiples of 600; a check that
    // strode by 24 would count 84 here.
    std::vector<lq::Color> every_twenty_fourth(2000, lq::Color{0, 0, 0, 0});
    for (std::size_t i = 0; i < 2000; i += 24) every_twenty_fourth[i] = kPink;
    EXPECT_EQ(count_polish_samples(every_twenty_fourth, kPink), 4) << "0, 600, 1200, 1800";
}

}  // namespace
