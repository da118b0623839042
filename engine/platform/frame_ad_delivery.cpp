#include "engine/platform/frame_ad_delivery.h"

#include <vector>

#include "engine/core/main_thread_queue.h"

namespace lq {

FrameAdDelivery::FrameAdDelivery(std::shared_ptr<MainThreadQueue> frames)
    : frames_(std::move(frames)) {}

FrameAdDelivery::~FrameAdDelivery() {
    std::lock_guard<std::mutex> lock(waiting_->mutex);
    waiting_->gone = true;
    waiting_->due.clear();
}

void FrameAdDelivery::after(double seconds, std::function<void()> task) {
    auto when = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(waiting_->mutex);
        waiting_->due.emplace(when, std::move(task));
        post = !waiting_->looked_at;
        waiting_->looked_at = true;
    }
    if (post) look(waiting_, frames_);
}

// Posts a look at the list for the next frame: it runs what fell due, in
// the order it fell due, and looks again a frame later while any is left.
void FrameAdDelivery::look(const std::shared_ptr<Waiting>& waiting,
                           const std::shared_ptr<MainThreadQueue>& frames) {
    std::weak_ptr<MainThreadQueue> queue = frames;
    frames->post([waiting, queue] {
        std::vector<std::function<void()>> ready;
        bool again = false;
        {
            std::lock_guard<std::mutex> lock(waiting->mutex);
            if (waiting->gone) return;
            const Clock::time_point now = Clock::now();
            while (!waiting->due.empty() && waiting->due.begin()->first <= now) {
                ready.push_back(std::move(waiting->due.begin()->second));
                waiting->due.erase(waiting->due.begin());
            }
            again = !waiting->due.empty();
            waiting->looked_at = again;
        }
        // Unlocked, so a task may ask for the next answer.
        for (std::function<void()>& task : ready) task();
        if (std::shared_ptr<MainThreadQueue> frames = queue.lock(); again && frames)
            look(waiting, frames);
    });
}

}  // namespace lq
