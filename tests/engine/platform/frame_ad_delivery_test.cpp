/*
 * Checks that delayed tasks wait for the frame queue, run by due time and die with their delivery.
 * The tests fill a delivery and then turn the queue by hand.
 */
#include "engine/platform/frame_ad_delivery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/main_thread_queue.h"

namespace lq {
namespace {

// A page's frames: the queue run once a frame, a little real time apart.
struct Frames {
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    int run(int frames) {
        for (int i = 0; i < frames; ++i) {
            queue->run_pending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }
};

TEST(FrameAdDelivery, RunsTasksInAFrameInTheOrderTheyFallDue) {
    Frames frames;
    FrameAdDelivery delivery(frames.queue);
    std::vector<const char*> ran;
    delivery.after(0.05, [&] { ran.push_back("late"); });
    // The task due at once is added second, so running first shows that due time decides and not
    // the order of the calls.
    delivery.after(0, [&] {
        ran.push_back("early");
        // A task may ask for the next answer.
        delivery.after(0, [&] { ran.push_back("asked by early"); });
    });
    EXPECT_TRUE(ran.empty()) << "never inside the call";
    frames.run(1);
    EXPECT_EQ(ran, (std::vector<const char*>{"early"}));
    frames.run(1);
    EXPECT_EQ(ran, (std::vector<const char*>{"early", "asked by early"}));
    // A hundred frames sleep for at least 200 ms, well past the 50 ms of the late task.
    frames.run(100);
    EXPECT_EQ(ran, (std::vector<const char*>{"early", "asked by early", "late"}));
}

TEST(FrameAdDelivery, GoingAwayDropsWhatWaitsAndLeavesTheFramesAlone) {
    Frames frames;
    bool ran = false;
    {
        FrameAdDelivery delivery(frames.queue);
        delivery.after(0.01, [&] { ran = true; });
        // One frame of about 2 ms passes while the task, due after 10 ms, still waits.
        frames.run(1);
    }
    frames.run(20);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace lq
