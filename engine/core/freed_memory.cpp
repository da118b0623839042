#include "engine/core/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lq {

void give_back_large_blocks() {
#if defined(__GLIBC__)
    // The library's own starting size, half of a 256 px picture.
    constexpr int kOwnPagesFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kHeapTopKept);
#endif
}

void give_back_freed_pages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace lq
