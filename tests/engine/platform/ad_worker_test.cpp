#include "engine/platform/ad_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace lq {
namespace {

TEST(AdWorker, RunsTasksInTheOrderTheyFallDue) {
    std::atomic<int> order{0};
    int late = 0, early = 0;
    {
        AdWorker worker;
        worker.after(0.05, [&] { late = ++order; });
        worker.after(0.0, [&] { early = ++order; });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 2);
}

// The worker sleeps until its next task falls due; going away meanwhile
// drops that task and must not leave the sleeping thread reading it.
TEST(AdWorker, GoesAwayWhileWaitingForALaterTask) {
    bool ran = false;
    {
        AdWorker worker;
        worker.after(30, [&] { ran = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace lq
