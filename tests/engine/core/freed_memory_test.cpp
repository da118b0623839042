#include "engine/core/freed_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lq {
namespace {

// GCC says so by macro, clang by feature test.
#if defined(__has_feature)
#define LQ_HAS_FEATURE(x) __has_feature(x)
#else
#define LQ_HAS_FEATURE(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || \
    LQ_HAS_FEATURE(address_sanitizer) || LQ_HAS_FEATURE(thread_sanitizer)
constexpr bool kOwnAllocator = true;  // the sanitizer's, which keeps no such size
#else
constexpr bool kOwnAllocator = false;
#endif

// The fault this guards: a picture read after others were freed comes from
// the heaps, which keep it when it is freed in turn.
TEST(FreedMemory, APictureFreedAfterOthersStillHasPagesOfItsOwn) {
#if defined(__GLIBC__)
    if (kOwnAllocator) GTEST_SKIP() << "blocks come from the sanitizer";
    give_back_large_blocks();
    constexpr std::size_t kPicture = 4u << 20;  // a 1024 px picture
    for (int i = 0; i < 3; ++i) {
        void* earlier = std::malloc(kPicture);
        ASSERT_NE(earlier, nullptr);
        std::memset(earlier, 1, kPicture);
        std::free(earlier);
    }
    std::size_t own_pages_before = mallinfo2().hblkhd;
    void* picture = std::malloc(kPicture);
    ASSERT_NE(picture, nullptr);
    std::size_t own_pages_during = mallinfo2().hblkhd;
    std::free(picture);
    EXPECT_GE(own_pages_during - own_pages_before, kPicture);
    EXPECT_EQ(mallinfo2().hblkhd, own_pages_before);
#else
    GTEST_SKIP() << "only the GNU C library raises the size by itself";
#endif
}

// The fault this guards: a frame's small blocks, freed as it is shown, were
// given back to the system at once and faulted in again by the next frame.
// More than the top keeps still goes back.
TEST(FreedMemory, AFramesSmallBlocksStayForTheNextFrameAndMoreGoesBack) {
#if defined(__GLIBC__)
    if (kOwnAllocator) GTEST_SKIP() << "blocks come from the sanitizer";
    give_back_large_blocks();
    constexpr std::size_t kBlock = 64u << 10;  // below the size with pages of its own
    auto heap_after_churn = [](std::size_t bytes) {
        std::vector<void*> blocks;
        // Held below the blocks, or its growing would pin the top of the heap.
        blocks.reserve(bytes / kBlock + 1);
        for (std::size_t held = 0; held < bytes; held += kBlock) {
            blocks.push_back(std::malloc(kBlock));
            std::memset(blocks.back(), 1, kBlock);
        }
        std::size_t during = mallinfo2().arena;
        // Freed last to first, as the top of the heap comes free.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
        return std::pair{during, mallinfo2().arena};
    };
    constexpr std::size_t kFrame = 2u << 20;
    auto [during, after] = heap_after_churn(kFrame);
    EXPECT_GE(after + kBlock, during) << "a frame's blocks went back to the system";
    auto [during_more, after_more] = heap_after_churn(4 * kHeapTopKept);
    EXPECT_LE(after_more + 2 * kHeapTopKept, during_more) << "the heap kept far more than its top";
#else
    GTEST_SKIP() << "only the GNU C library gives its heap back by itself";
#endif
}

long resident_kib() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(f);
    return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The fault this guards: a closed screen's small blocks, freed below one
// that lives on, kept their pages for the rest of the run.
TEST(FreedMemory, FreedBlocksBelowALiveOneGiveTheirPagesBack) {
#if defined(__GLIBC__)
    if (kOwnAllocator) GTEST_SKIP() << "blocks come from the sanitizer";
    if (resident_kib() < 0) GTEST_SKIP() << "no /proc/self/statm to read";
    give_back_large_blocks();
    constexpr std::size_t kBlock = 64u << 10, kScreen = 32u << 20;
    std::vector<void*> blocks;
    blocks.reserve(kScreen / kBlock);
    for (std::size_t held = 0; held < kScreen; held += kBlock) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    void* lives_on = std::malloc(kBlock);  // above them all: the top cannot shrink
    std::memset(lives_on, 1, kBlock);
    for (void* b : blocks) std::free(b);
    const long kept = resident_kib();
    give_back_freed_pages();
    const long after = resident_kib();
    std::free(lives_on);
    EXPECT_GE(kept - after, static_cast<long>(kScreen / 2 / 1024))
        << "resident " << kept << " KiB before, " << after << " KiB after";
#else
    GTEST_SKIP() << "only the GNU C library's heaps are given back this way";
#endif
}

}  // namespace
}  // namespace lq
