#pragma once
// The thread an advertising network talks on (an AdDelivery): tasks run on
// it after a delay of real time, the way answers come back from a network. Nothing on
// this thread may touch a scene; tasks hand their results to the frame
// through the engine's MainThreadQueue (or to a receiver that stores them
// safely). The destructor drops what has not run yet and joins the thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/ad_delivery.h"

namespace lq {

class AdWorker final : public AdDelivery {
  public:
    AdWorker();
    ~AdWorker() override;
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Any thread: task runs on the worker after `seconds` (0: at once).
    void after(double seconds, std::function<void()> task) override;

  private:
    using Clock = std::chrono::steady_clock;
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> due_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace lq
