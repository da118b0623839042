#include "engine/platform/ad_worker.h"

namespace lq {

AdWorker::AdWorker() : thread_([this] { run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        due_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::after(double seconds, std::function<void()> task) {
    auto when = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        due_.emplace(when, std::move(task));
    }
    wake_.notify_all();
}

void AdWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (due_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = due_.begin();
        // A copy: while this thread waits, the destructor may clear the
        // map, and the wait reads its deadline again when it wakes.
        const Clock::time_point when = first->first;
        if (Clock::now() < when) {
            wake_.wait_until(lock, when);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        due_.erase(first);
        // Run unlocked, so a task may schedule the next one.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace lq
