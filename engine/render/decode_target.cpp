#include "engine/render/decode_target.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace lq {

namespace {
thread_local DecodeTarget* current = nullptr;
}  // namespace

DecodeTarget::DecodeTarget(std::vector<std::uint8_t>& pixels, std::size_t bytes)
    : pixels_(pixels), bytes_(bytes), outer_(current) {
    current = this;
}

DecodeTarget::~DecodeTarget() {
    current = outer_;
}

bool DecodeTarget::holds(const void* decoded) const {
    return decoded && !pixels_.empty() && decoded == pixels_.data();
}

void* DecodeTarget::allocate(std::size_t bytes) {
    DecodeTarget* t = current;
    if (t && !t->lent_ && bytes > 0 && bytes == t->bytes_) {
        try {
            t->pixels_.resize(bytes);
        } catch (const std::bad_alloc&) {
            return nullptr;  // the decoder fails as it does when malloc does
        }
        t->lent_ = true;
        return t->pixels_.data();
    }
    return std::malloc(bytes);
}

void* DecodeTarget::reallocate(void* block, std::size_t bytes) {
    DecodeTarget* t = current;
    if (!t || !t->holds(block)) return std::realloc(block, bytes);
    // A lent block cannot move: what grows or shrinks goes to a block of its own.
    void* moved = std::malloc(bytes);
    if (!moved) return nullptr;  // the lent block stays the decoder's, as realloc leaves it
    std::memcpy(moved, block, std::min(bytes, t->pixels_.size()));
    t->lent_ = false;
    return moved;
}

void DecodeTarget::release(void* block) {
    DecodeTarget* t = current;
    if (t && t->holds(block)) {
        t->lent_ = false;
        return;
    }
    std::free(block);
}

}  // namespace lq
