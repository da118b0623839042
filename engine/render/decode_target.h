#pragma once
// stb_image hands a decoded picture back in memory of its own, which the
// reader would then copy into its Image: for a moment the pixels twice, 16
// MiB for a 1920x1080 backdrop. While a DecodeTarget lives on a thread, the
// decoder's blocks of exactly the picture's size on that thread are lent
// from the vector the pixels are kept in, so the picture is decoded where
// it stays. The decoder's allocation hooks below are what stb_image is
// built with.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lq {

class DecodeTarget {
  public:
    // `bytes` is the picture's RGBA8 size. `pixels` takes it when the
    // decoder first asks for a block that large (once the file's data has
    // been read, so a damaged file claiming a huge picture costs nothing),
    // and stays lent until the target goes.
    DecodeTarget(std::vector<std::uint8_t>& pixels, std::size_t bytes);
    DecodeTarget(const DecodeTarget&) = delete;
    DecodeTarget& operator=(const DecodeTarget&) = delete;
    ~DecodeTarget();

    // Whether the decoder's result is the vector itself: the picture is
    // then in place and the decoder's free of it does nothing.
    bool holds(const void* decoded) const;

    // The decoder's malloc, realloc and free.
    static void* allocate(std::size_t bytes);
    static void* reallocate(void* block, std::size_t bytes);
    static void release(void* block);

  private:
    std::vector<std::uint8_t>& pixels_;
    std::size_t bytes_;
    bool lent_ = false;
    DecodeTarget* outer_;
};

}  // namespace lq
