#pragma once
// A picture's pixels are large blocks held for a moment: read, uploaded,
// let go. By default the C library raises the size above which a block gets
// pages of its own each time such a block is freed, so after the first few
// pictures the rest come from its heaps, and the heaps keep what is freed
// (on threads reading ahead, in heaps of their own). The process then holds
// every picture it ever read at once. Keeping that size fixed gives each
// large block back to the system when it is freed.
namespace lq {

// Call once, before anything large is read.
void give_back_large_blocks();

}  // namespace lq
