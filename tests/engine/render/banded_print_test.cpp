#include "engine/render/banded_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lq {
namespace {

constexpr int kRowBytes = 20;

// A picture of `height` rows, each read noted in `asked` (rows per read).
struct Picture {
    std::vector<std::uint8_t> bytes;
    std::vector<int> asked;
    bool fails = false;

    explicit Picture(int height) : bytes(static_cast<std::size_t>(height) * kRowBytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    ReadRows reader() {
        return [this](int y, int rows, std::vector<std::uint8_t>& out) {
            asked.push_back(rows);
            if (fails) return false;
            auto from = bytes.begin() + static_cast<std::ptrdiff_t>(y) * kRowBytes;
            out.assign(from, from + static_cast<std::ptrdiff_t>(rows) * kRowBytes);
            return true;
        };
    }
};

// Heights that are and are not a whole number of bands; a byte changed in
// the first row, a middle one and the very last, which a short last band
// holds, at the start and the end of a row.
TEST(PrintInBands, ChangesWithAnyByteAndReadsNoMoreThanABandAtOnce) {
    struct Case {
        int height, band;
    };
    for (Case c : {Case{12, 4}, Case{13, 4}, Case{3, 8}, Case{1, 1}}) {
        Picture picture(c.height);
        std::uint64_t print = 0;
        ASSERT_TRUE(print_in_bands(c.height, c.band, picture.reader(), print));
        int rows_read = 0;
        for (int rows : picture.asked) {
            EXPECT_LE(rows, c.band);
            rows_read += rows;
        }
        EXPECT_EQ(rows_read, c.height);
        for (int row : {0, c.height / 2, c.height - 1}) {
            for (int at : {0, kRowBytes - 1}) {
                SCOPED_TRACE("height " + std::to_string(c.height) + ", band " +
                             std::to_string(c.band) + ", row " + std::to_string(row) + ", byte " +
                             std::to_string(at));
                Picture changed(c.height);
                changed.bytes[static_cast<std::size_t>(row) * kRowBytes + at] ^= 0x40;
                std::uint64_t other = 0;
                ASSERT_TRUE(print_in_bands(c.height, c.band, changed.reader(), other));
                EXPECT_NE(other, print);
            }
        }
        std::uint64_t again = 0;
        ASSERT_TRUE(print_in_bands(c.height, c.band, Picture(c.height).reader(), again));
        EXPECT_EQ(again, print) << "the same bytes print the same";
    }
}

TEST(PrintInBands, APictureThatCannotBeReadHasNoPrint) {
    Picture picture(8);
    picture.fails = true;
    std::uint64_t print = 42;
    EXPECT_FALSE(print_in_bands(8, 4, picture.reader(), print));
    EXPECT_EQ(print, 42u);
}

}  // namespace
}  // namespace lq
