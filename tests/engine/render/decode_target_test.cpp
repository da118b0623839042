// A picture is decoded where it is kept: the decoder's block of the
// picture's size is lent from the Image's vector, whatever the file's
// colour type, and a file claiming a picture larger than its data costs
// nothing before it fails.
#include "engine/render/decode_target.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

std::string temp_png(const std::string& name) {
    return (fs::path(testing::TempDir()) / (name + "-" + std::to_string(getpid()) + ".png"))
        .string();
}

// The RGBA8 a file of `channels` holds (grey, grey and alpha, RGB, RGBA).
std::vector<std::uint8_t> as_rgba(const std::vector<std::uint8_t>& stored, int channels) {
    std::vector<std::uint8_t> rgba;
    for (std::size_t i = 0; i < stored.size(); i += static_cast<std::size_t>(channels)) {
        const std::uint8_t* p = &stored[i];
        if (channels <= 2)
            rgba.insert(rgba.end(), {p[0], p[0], p[0], channels == 2 ? p[1] : std::uint8_t{255}});
        else
            rgba.insert(rgba.end(), {p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}});
    }
    return rgba;
}

TEST(DecodeTarget, EveryColourTypeReadsAsItsRgba) {
    const int w = 37, h = 19;
    for (int channels : {1, 2, 3, 4}) {
        SCOPED_TRACE(std::to_string(channels) + " channels");
        std::vector<std::uint8_t> stored(static_cast<std::size_t>(w) * h * channels);
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
        const std::string path = temp_png("colour-type");
        ASSERT_NE(stbi_write_png(path.c_str(), w, h, channels, stored.data(), w * channels), 0);
        Image image;
        ASSERT_TRUE(read_png(path, image));
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        EXPECT_EQ(image.rgba, as_rgba(stored, channels));
        fs::remove(path);
    }
}

// What the decoder is lent and what it is not.
TEST(DecodeTarget, OnlyABlockOfThePicturesSizeIsLentAndNeverTwice) {
    std::vector<std::uint8_t> pixels;
    {
        DecodeTarget target(pixels, 64);
        void* other = DecodeTarget::allocate(32);
        EXPECT_FALSE(target.holds(other));
        EXPECT_TRUE(pixels.empty()) << "nothing taken before the picture's block is asked for";
        void* lent = DecodeTarget::allocate(64);
        ASSERT_EQ(pixels.size(), 64u);
        EXPECT_TRUE(target.holds(lent));
        void* second = DecodeTarget::allocate(64);
        EXPECT_FALSE(target.holds(second)) << "lent once at a time";
        DecodeTarget::release(second);

        static_cast<std::uint8_t*>(lent)[63] = 9;
        void* grown = DecodeTarget::reallocate(lent, 128);
        ASSERT_NE(grown, nullptr);
        EXPECT_FALSE(target.holds(grown));
        EXPECT_EQ(static_cast<std::uint8_t*>(grown)[63], 9) << "its contents moved with it";
        EXPECT_TRUE(target.holds(DecodeTarget::allocate(64))) << "free to lend again";
        DecodeTarget::release(pixels.data());
        EXPECT_EQ(pixels.size(), 64u) << "a lent block given back stays the vector's";
        DecodeTarget::release(grown);
        DecodeTarget::release(other);
    }
    void* after = DecodeTarget::allocate(64);
    EXPECT_NE(after, pixels.data()) << "nothing is lent once the target has gone";
    DecodeTarget::release(after);
}

// A header claiming 30000 x 30000 over a few bytes of data.
TEST(DecodeTarget, AFileClaimingAHugePictureFailsWithoutTakingItsSize) {
    const std::string path = temp_png("huge-claim");
    std::vector<std::uint8_t> one = {1, 2, 3, 4};
    ASSERT_NE(stbi_write_png(path.c_str(), 1, 1, 4, one.data(), 4), 0);
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 24u);
    const char huge[] = {0, 0, 0x75, 0x30};  // 30000, big-endian
    bytes.replace(16, 4, huge, 4);           // the header's width
    bytes.replace(20, 4, huge, 4);           // and height
    std::ofstream(path, std::ios::binary) << bytes;
    Image image;
    EXPECT_FALSE(read_png(path, image));
    EXPECT_TRUE(image.rgba.empty());
    fs::remove(path);
}

}  // namespace
}  // namespace lq
