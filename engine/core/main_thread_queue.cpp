#include "engine/core/main_thread_queue.h"

#include <thread>

namespace lq {
namespace {
std::thread::id main_thread_id() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}
// Static initialisation runs before main(), on the thread main() runs on, so
// the first to ask is that thread even if nothing else asks before a worker.
const bool main_thread_known = (main_thread_id(), true);
}  // namespace

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(task));
}

void MainThreadQueue::run_pending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(pending_);
    }
    // Run outside the lock: a task may post, and a poster must never wait
    // for game code.
    for (auto& task : ready) task();
}

bool on_main_thread() {
    return std::this_thread::get_id() == main_thread_id();
}

}  // namespace lq
