#pragma once
// The advertising networks' answers on a platform without threads (the web
// page): each task waits in a list that a frame looks at, through the
// engine's main-thread queue, and runs in the first frame after it fell
// due, on the main thread. While any task waits the list is looked at once
// a frame, and not at all otherwise. Time is real time, as a network's is.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/ad_delivery.h"

namespace lq {

class MainThreadQueue;

class FrameAdDelivery final : public AdDelivery {
  public:
    explicit FrameAdDelivery(std::shared_ptr<MainThreadQueue> frames);
    ~FrameAdDelivery() override;
    FrameAdDelivery(const FrameAdDelivery&) = delete;
    FrameAdDelivery& operator=(const FrameAdDelivery&) = delete;

    void after(double seconds, std::function<void()> task) override;

  private:
    using Clock = std::chrono::steady_clock;
    // Shared with the frame's look, which may come after this is gone.
    struct Waiting {
        std::mutex mutex;
        std::multimap<Clock::time_point, std::function<void()>> due;
        bool looked_at = false;  // a look is posted for the next frame
        bool gone = false;
    };
    static void look(const std::shared_ptr<Waiting>& waiting,
                     const std::shared_ptr<MainThreadQueue>& frames);

    std::shared_ptr<MainThreadQueue> frames_;
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

}  // namespace lq
