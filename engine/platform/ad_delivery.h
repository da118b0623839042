#pragma once
// How an advertising network's answers come back: a task after a delay of
// real time, the way a network answers a request. The house backend hands
// its answers to one of these: a thread of its own where the platform has
// threads (AdWorker), the frames where it has none (FrameAdDelivery, the
// web page). Going away drops what has not run yet.
#include <functional>

namespace lq {

class AdDelivery {
  public:
    virtual ~AdDelivery() = default;
    // Any thread: task runs after `seconds` (0: as soon as it can), on the
    // delivery's own thread or in a frame on the main thread; never inside
    // this call.
    virtual void after(double seconds, std::function<void()> task) = 0;
};

}  // namespace lq
