#pragma once
// Work handed to the frame from other threads. Services that finish on a
// thread of their own (the photo album's encoder, an advertising network's
// callbacks) post what the game should see; the engine runs it at the start
// of the next frame, before input, so every scene object is still touched
// only on the main thread and nothing else in the engine needs a lock.
#include <functional>
#include <mutex>
#include <vector>

namespace lq {

class MainThreadQueue {
  public:
    // Any thread. The task runs on the main thread at the start of a frame.
    void post(std::function<void()> task);
    // The main thread, once a frame: runs what was posted before the call, in
    // posting order. A task that posts again runs in the next frame, so a
    // task that keeps re-posting itself can never stall a frame.
    void run_pending();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// The thread that loaded the engine (the one main() runs on). Scene objects,
// Refs and the frame belong to it; debug builds assert so where that matters.
bool on_main_thread();

}  // namespace lq
