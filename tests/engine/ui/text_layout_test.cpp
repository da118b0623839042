/*
 * Checks the text steps that need no font: breaking text into lines, decoding UTF-8 and blending
 * glyph coverage into a texture. The wrapping functions take the measuring function as an
 * argument, so a fixed width per byte stands in for a font and the expected lines can be worked
 * out by hand.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace lq {
namespace {

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    auto ten_per_byte = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // The limit is inclusive: "one two" is 7 bytes, 70 wide, and fits in 70. A width of 0 turns
    // wrapping off, a word wider than the limit stays whole, and a final newline leaves an empty
    // last line.
    const Case cases[] = {
        {"", 100, {""}},
        {"fits", 100, {"fits"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 0, {"one two three"}},
        {"unbreakable word", 50, {"unbreakable", "word"}},
        {"a\nb c", 1000, {"a", "b c"}},
        {"end\n", 1000, {"end", ""}},
        {"ab cd ef", 50, {"ab cd", "ef"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrap_lines(c.text, c.width, ten_per_byte), c.lines) << c.text;
}

TEST(TextLayout, WrapsEvenlyIntoNoMoreLines) {
    auto ten_per_byte = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // Filling lines to 260 would give "Find the nail shape of the" (260) and a lone "hint" (40);
    // the even split gives 130 and 170.
    const Case cases[] = {
        {"Find the nail shape of the hint", 260, {"Find the nail", "shape of the hint"}},
        {"fits on one", 200, {"fits on one"}},
        {"one two three four five", 150, {"one two three", "four five"}},
        {"aa bb cc dd ee", 120, {"aa bb cc", "dd ee"}},
        {"a\nb c d", 1000, {"a", "b c d"}},
        {"unbreakable x", 50, {"unbreakable", "x"}},
        {"no width", 0, {"no width"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrap_lines_evenly(c.text, c.width, ten_per_byte), c.lines) << c.text;
        EXPECT_EQ(wrap_lines_evenly(c.text, c.width, ten_per_byte).size(),
                  wrap_lines(c.text, c.width, ten_per_byte).size())
            << c.text << ": no more lines than filled ones";
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> code_points;
    };
    // A cut-off sequence gives one U+FFFD per stray byte, and decoding resumes at the next byte,
    // so the "x" after a lone lead byte survives.
    const Case cases[] = {
        {"Hi", {'H', 'i'}},
        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        {"\xE2\x98\x85", {0x2605}},
        {"\xF0\x9F\x92\x85", {0x1F485}},
        {"\xE2\x98", {0xFFFD, 0xFFFD}},
        {"\xFFok", {0xFFFD, 'o', 'k'}},
        {"\xC3x", {0xFFFD, 'x'}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.text), c.code_points);
}

TEST(TextLayout, CoverageIsPaintedPremultipliedOverWhatIsThere) {
    Texture t;
    t.width = 2;
    t.height = 1;
    t.pixels = {0, 0, 0, 0, 0, 0, 200, 255};  // clear, then opaque blue
    const std::uint8_t half[2] = {128, 128};
    paint_coverage(t, 0, 0, 2, 1, half, 2, Color{1, 0, 0, 1});
    // Coverage 128 is about half. Blue keeps the other half, 200 * 127 / 255 = 99.6, stored as
    // 100, while alpha adds up to 128 + 127 = 255.
    EXPECT_EQ(t.pixels, (std::vector<std::uint8_t>{128, 0, 0, 128, 128, 0, 100, 255}));

    const std::uint8_t full = 255;
    paint_coverage(t, 1, 0, 1, 1, &full, 1, Color{0, 1, 0, 0.5f});
    // The colour's alpha scales the coverage: 255 * 0.5 rounds to 128. Index 4 is where the second
    // pixel starts.
    EXPECT_EQ(t.pixels[4 + 1], 128);
    EXPECT_EQ(t.pixels[4 + 3], 255);
    paint_coverage(t, 5, 3, 1, 1, &full, 1, Color{0, 1, 0, 1});  // outside: ignored
}

}  // namespace
}  // namespace lq
