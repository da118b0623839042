#pragma once
// A picture's pixels are large blocks held for a moment: read, uploaded,
// let go. By default the C library raises the size above which a block gets
// pages of its own each time such a block is freed, so after the first few
// pictures the rest come from its heaps, and the heaps keep what is freed
// (on threads reading ahead, in heaps of their own). The process then holds
// every picture it ever read at once. Keeping that size fixed gives each
// large block back to the system when it is freed.
//
// Fixing it fixes, with it, how much free space the top of the heap may
// hold before it is given back, at the library's own 128 KiB. A software
// GPU driver takes its per-frame lists of draws as small blocks and frees
// them as each frame is shown: about 2 MiB a frame on a pulsing screen,
// given back and faulted in again 60 times a second (two thirds of the main
// thread's CPU on the idle mode selection). The top of the heap keeps a
// couple of frames' worth instead.
namespace lq {

// Call once, before anything large is read.
void give_back_large_blocks();

// Free space the top of the heap keeps for the next frame's small blocks.
constexpr int kHeapTopKept = 4 << 20;

// Gives back the pages of every free block in the heaps, below the top too.
// A screen that closed leaves its small blocks free among live ones, which
// the heap keeps: the next screen's peak would stand on them. Call it when
// much has just been freed, not every frame.
void give_back_freed_pages();

}  // namespace lq
