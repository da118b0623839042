#include "engine/core/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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

}  // namespace
}  // namespace lq
