/*
 * Checks PictureReadAhead with a reader that makes pictures up in memory and counts how often each
 * path is read. A test starts the reading, waits until the expected number of files has been read,
 * and then asks for pictures with take() or take_smaller(). Pictures are handed over, not lent, so
 * the order of these calls matters: what one call takes, the next cannot have. The shrinkers
 * passed in two tests add a half-size copy, and the rest checks when that copy may stand for the
 * whole.
 */
#include "engine/assets/picture_read_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace lq {
namespace {

// Fakes a file: a picture as wide as its name is long, one pixel tall or,
// named "tall...", kTall pixels; "bad" fails.
constexpr int kTall = 20000;

class CountingReader {
  public:
    // The returned function keeps `this`, so the CountingReader must outlive the PictureReadAhead
    // that uses it; the tests declare it first, so it is destroyed last. The lock is held for the
    // whole read, because several threads call this at once.
    PictureReadAhead::Reader reader() {
        return [this](const std::string& path, Image& out) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Counted before the outcome is known, so "bad" counts as a read too and wait_for(5)
            // can be reached.
            ++reads_[path];
            if (path == "bad") return false;
            out.width = static_cast<int>(path.size());
            out.height = path.rfind("tall", 0) == 0 ? kTall : 1;
            out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 7);
            return true;
        };
    }
    int reads(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Asking for a path that was not read adds an entry of 0, which leaves total() unchanged.
        return reads_[path];
    }
    // Until every one of `count` files has been read, or a long while.
    void wait_for(int count) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // When time runs out this simply returns, and the checks that follow report what is
        // missing.
        while (total() < count && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

  private:
    int total() {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : reads_) n += count;
        return n;
    }
    std::mutex mutex_;
    std::map<std::string, int> reads_;
};

TEST(PictureReadAhead, EachPictureIsReadOnceAndHandedOverWholeOnce) {
    CountingReader files;
    PictureReadAhead ahead({"a", "bb", "ccc", "dddd", "bad"}, files.reader(), 3);
    files.wait_for(5);
    // Asked for in another order than they were listed, as the order must not matter.
    for (const std::string path : {"dddd", "a", "ccc", "bb"}) {
        Image image;
        ASSERT_TRUE(ahead.take(path, image)) << path;
        EXPECT_EQ(image.width, static_cast<int>(path.size()));
        EXPECT_EQ(image.rgba.size(), path.size() * 4);
        EXPECT_FALSE(ahead.take(path, image)) << path << ": handed over twice";
        EXPECT_EQ(files.reads(path), 1);
    }
    Image image;
    EXPECT_FALSE(ahead.take("bad", image)) << "a failed read is the asker's to report";
    EXPECT_FALSE(ahead.take("never-named", image));
}

TEST(PictureReadAhead, APictureNoThreadStartedOnIsTheAskersAndNeverReadHere) {
    CountingReader files;
    {
        // With 0 threads nothing is ever started. The inner block destroys the object before the
        // counts are read, so they also cover what its destructor does.
        PictureReadAhead ahead({"a", "bb"}, files.reader(), 0);
        Image image;
        EXPECT_FALSE(ahead.take("a", image));
    }
    EXPECT_EQ(files.reads("a"), 0);
    EXPECT_EQ(files.reads("bb"), 0) << "gone before a thread began: nothing more is read";
}

// The smaller copy made on the reading thread stands for the picture only
// where it holds detail enough, and only for the file it was made from.
TEST(PictureReadAhead, ASmallerCopyIsHandedOverInsteadWhenItHoldsDetailEnough) {
    CountingReader files;
    // Halves the width: "aaaa" is 4 by 1 and gets a 2 by 1 copy of 8 bytes. It is filled with 9
    // where the reader fills with 7.
    auto halve = [](const Image& read, Texture::Smaller& out) {
        out.share = 0.5f;
        out.width = read.width / 2;
        out.height = 1;
        out.pixels.assign(static_cast<std::size_t>(out.width) * 4, 9);
    };
    PictureReadAhead ahead({"tall", "aaaa", "bbbb", "cc"}, files.reader(), 2, halve);
    files.wait_for(4);
    Texture::Smaller smaller;
    Image image;
    // The copy holds a share of 0.5. A request for 0.75 is refused, while one for exactly 0.5 is
    // met, as "bbbb" shows below.
    EXPECT_FALSE(ahead.take_smaller("tall", 4, kTall, 0.75f, smaller)) << "too coarse";
    EXPECT_FALSE(ahead.take("tall", image))
        << "a large picture whole is not held beside its copy: the asker reads it again";
    // The copy would be good enough here, but the take() before it used the picture up, even
    // though it returned false.
    EXPECT_FALSE(ahead.take_smaller("tall", 4, kTall, 0.5f, smaller)) << "taken";

    EXPECT_FALSE(ahead.take_smaller("aaaa", 4, 1, 0.75f, smaller)) << "too coarse";
    ASSERT_TRUE(ahead.take("aaaa", image)) << "a small one is, for a drawing larger than its copy";
    EXPECT_EQ(image.rgba.size(), 16u);
    EXPECT_FALSE(ahead.take_smaller("aaaa", 4, 1, 0.5f, smaller)) << "taken";

    ASSERT_TRUE(ahead.take_smaller("bbbb", 4, 1, 0.5f, smaller));
    EXPECT_EQ(smaller.width, 2);
    EXPECT_EQ(smaller.pixels.size(), 8u);
    EXPECT_FALSE(ahead.take("bbbb", image)) << "taken with its copy";
    EXPECT_FALSE(ahead.take_smaller("bbbb", 4, 1, 0.5f, smaller)) << "handed over twice";

    // The asker expects 4 by 1, but "cc" was read as 2 by 1. This refusal leaves the picture in
    // place, so the take() after it still succeeds.
    EXPECT_FALSE(ahead.take_smaller("cc", 4, 1, 0.5f, smaller)) << "the file has another size now";
    ASSERT_TRUE(ahead.take("cc", image)) << "whole, as read: the asker compares its size";
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(files.reads("bbbb"), 1);
}

// A picture the shrinker leaves whole (drawn at its own size) is kept whole.
TEST(PictureReadAhead, APictureWithoutASmallerCopyIsHandedOverWhole) {
    CountingReader files;
    auto only_long = [](const Image& read, Texture::Smaller& out) {
        // Returning with `out` untouched is how a shrinker says there is no smaller copy; "cc" is
        // 2 wide and ends here.
        if (read.width < 4) return;
        out.share = 0.5f;
        out.width = read.width / 2;
        out.height = 1;
        out.pixels.assign(static_cast<std::size_t>(out.width) * 4, 9);
    };
    PictureReadAhead ahead({"aaaa", "cc"}, files.reader(), 2, only_long);
    files.wait_for(2);
    Texture::Smaller smaller;
    Image image;
    EXPECT_FALSE(ahead.take_smaller("cc", 2, 1, 0.5f, smaller));
    ASSERT_TRUE(ahead.take("cc", image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.rgba.size(), 8u);
}

}  // namespace
}  // namespace lq
