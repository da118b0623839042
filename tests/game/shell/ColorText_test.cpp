/*
 * Checks the conversion of colours to a fixed text form and back, and the tolerant comparison of
 * two colours. The writing cases pin the rounding and the decimal point, and the reading cases
 * show that only the exact written form is accepted. The round trip joins the two halves.
 */
#include "game/shell/ColorText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct TextCase {
    lq::Color color;
    const char* text;
};

TEST(ColorText, WritesThreeDecimalsRoundedHalfAwayFromZero) {
    // 0.0625 is exact in binary and so a true tie, which must become 0.063. The tiny negative red
    // must come out as 0.000 without a minus sign.
    const TextCase cases[] = {
        {{1, 0.5f, 0, 1}, "RGBA(1.000, 0.500, 0.000, 1.000)"},
        {{1, 105 / 255.f, 180 / 255.f, 1}, "RGBA(1.000, 0.412, 0.706, 1.000)"},
        {{0.0625f, 0.9999f, 0.0004f, 0}, "RGBA(0.063, 1.000, 0.000, 0.000)"},
        {{-0.0001f, 0, 0, 1}, "RGBA(0.000, 0.000, 0.000, 1.000)"},
    };
    for (const auto& c : cases) EXPECT_EQ(color_text(c.color), c.text);
}

TEST(ColorText, IgnoresTheLocalesDecimalComma) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(color_text({0.25f, 0.5f, 0.75f, 1}), "RGBA(0.250, 0.500, 0.750, 1.000)");
    EXPECT_EQ(parse_color_text("RGBA(0.250, 0.500, 0.750, 1.000)")->g, 0.5f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ColorText, ReadsBackWhatItWrote) {
    lq::Color color{1, 105 / 255.f, 180 / 255.f, 1};
    auto read = parse_color_text(color_text(color));
    ASSERT_TRUE(read);
    // Compared as text, since 105/255 = 0.41176 comes back as 0.412.
    EXPECT_EQ(color_text(*read), color_text(color));
}

TEST(ColorText, RejectsAnythingElse) {
    const char* bad[] = {"",
                         "RGBA(1.000, 0.500, 0.000)",
                         "RGBA(1.0, 0.5, 0.0, 1.0)",
                         "RGBA(1,000, 0,500, 0,000, 1,000)",
                         "rgba(1.000, 0.500, 0.000, 1.000)",
                         "RGBA(1.000, 0.500, 0.000, 1.000) ",
                         "RGBA(x.000, 0.500, 0.000, 1.000)"};
    for (const char* text : bad) EXPECT_FALSE(parse_color_text(text)) << text;
}

TEST(SameColor, ComparesBySquaredDistance) {
    lq::Color pink{1, 105 / 255.f, 180 / 255.f, 1};
    EXPECT_TRUE(same_color(pink, pink));
    EXPECT_TRUE(same_color(pink, {1, 105 / 255.f + 5e-6f, 180 / 255.f, 1}));
    // One step of 1/255 is a squared distance of about 1.5e-5 and counts as different, while the
    // 5e-6 above gives 2.5e-11 and does not.
    EXPECT_FALSE(same_color(pink, {1, 106 / 255.f, 180 / 255.f, 1}));
    EXPECT_FALSE(same_color(pink, {1, 105 / 255.f, 180 / 255.f, 0.999f}));
}

}  // namespace
