#include "engine/render/banded_compare.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lq {
namespace {

constexpr int kWidth = 5;  // bytes a row

// Rows of a picture of `height` rows, each asked for noted in `asked`.
struct Picture {
    std::vector<std::uint8_t> bytes;
    std::vector<int> asked;  // rows per read
    bool fails = false;

    explicit Picture(int height) : bytes(static_cast<std::size_t>(height) * kWidth) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    ReadRows reader() {
        return [this](int y, int rows, std::vector<std::uint8_t>& out) {
            asked.push_back(rows);
            if (fails) return false;
            auto from = bytes.begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
            out.assign(from, from + static_cast<std::ptrdiff_t>(rows) * kWidth);
            return true;
        };
    }
};

// Heights that are and are not a whole number of bands; a change in the
// first row, a middle one and the very last, which a short last band holds.
TEST(SameInBands, FindsADifferenceInAnyRowAndReadsNoMoreThanABandAtOnce) {
    struct Case {
        int height, band;
    };
    for (Case c : {Case{12, 4}, Case{13, 4}, Case{3, 8}, Case{1, 1}}) {
        for (int changed : {0, c.height / 2, c.height - 1}) {
            SCOPED_TRACE("height " + std::to_string(c.height) + ", band " + std::to_string(c.band) +
                         ", row " + std::to_string(changed));
            Picture a(c.height), b(c.height);
            std::uint64_t print = 0;
            ASSERT_TRUE(same_in_bands(c.height, c.band, a.reader(), b.reader(), print));
            EXPECT_LE(*std::max_element(a.asked.begin(), a.asked.end()), c.band);
            std::uint64_t before = print;

            b.bytes[static_cast<std::size_t>(changed) * kWidth + kWidth - 1] ^= 1;
            EXPECT_FALSE(same_in_bands(c.height, c.band, a.reader(), b.reader(), print));
            EXPECT_EQ(print, before) << "a print is given only for pictures found the same";

            a.bytes = b.bytes;
            ASSERT_TRUE(same_in_bands(c.height, c.band, a.reader(), b.reader(), print));
            EXPECT_NE(print, before) << "the changed picture prints differently";
        }
    }
}

TEST(SameInBands, PicturesThatCannotBeReadAreNotTheSame) {
    Picture a(8), b(8);
    b.fails = true;
    std::uint64_t print = 0;
    EXPECT_FALSE(same_in_bands(8, 4, a.reader(), b.reader(), print));
    EXPECT_FALSE(same_in_bands(8, 4, b.reader(), a.reader(), print));
}

}  // namespace
}  // namespace lq
