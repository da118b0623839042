// Work posted from other threads reaches the frame, and only the frame.
// These cases also run under ThreadSanitizer (make tsan).
#include "engine/core/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// What a scene script does with a service's notification: remembers it.
struct Listener final : Behaviour {
    std::vector<std::string> heard;
    // Starts out true, so it says something only once the list above shows that the task has run.
    bool heard_on_main_thread = true;
};

TEST(MainThreadQueue, ANotificationFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
    testing::EngineFixture f;
    Object& o = f.scene->add_root(std::make_unique<Object>("Listener"));
    Listener& listener = o.add<Listener>();
    Ref<Listener> ref(&listener);
    f.frame();

    std::thread worker([&f, ref] {
        f.engine.main_thread().post([ref] {
            ref->heard_on_main_thread = on_main_thread();
            ref->heard.push_back("saved");
        });
    });
    // Joining first makes sure the task has been posted, so an empty list now means it is waiting
    // for the frame and not that the worker was late.
    worker.join();
    EXPECT_TRUE(listener.heard.empty()) << "nothing runs before the frame";
    f.frame();
    ASSERT_EQ(listener.heard, std::vector<std::string>{"saved"});
    EXPECT_TRUE(listener.heard_on_main_thread);
    f.frame();
    EXPECT_EQ(listener.heard.size(), 1u) << "a task runs once";
}

TEST(MainThreadQueue, TasksRunBeforeInputAndUpdateInPostingOrder) {
    testing::EngineFixture f;
    struct Order final : Behaviour {
        std::vector<std::string>* seen = nullptr;
        void update() override { seen->push_back("update"); }
    };
    std::vector<std::string> seen;
    Object& o = f.scene->add_root(std::make_unique<Object>("Order"));
    // Must be set before the first frame, because update() writes through the pointer without
    // checking it. Tasks and update() append to the same list, which makes their order visible.
    o.add<Order>().seen = &seen;
    f.engine.main_thread().post([&] { seen.push_back("first"); });
    f.engine.main_thread().post([&] { seen.push_back("second"); });
    f.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "update"}));
}

TEST(MainThreadQueue, ATaskPostedWhileTasksRunWaitsForTheNextFrame) {
    MainThreadQueue queue;
    int runs = 0;
    // The lambda refers to the variable that holds it, so that variable has to outlive the queue's
    // last run. Each run leaves exactly one new task behind: the first call must stop at 1, and
    // the second picks up the task left over.
    std::function<void()> again = [&] {
        ++runs;
        queue.post(again);
    };
    queue.post(again);
    queue.run_pending();
    EXPECT_EQ(runs, 1) << "a task that re-posts itself must not stall the frame";
    queue.run_pending();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ManyThreadsPostingAtOnceLoseNothing) {
    MainThreadQueue queue;
    constexpr int threads = 8, each = 500;
    int ran = 0;  // touched by the main thread only
    // Holds the posters back until all of them exist, so that they post at the same time instead
    // of one after another.
    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < each; ++i) queue.post([&ran] { ++ran; });
        });
    go = true;
    // The frame keeps running while they post, as it would in the game.
    while (ran < threads * each) {
        // Draining while the others post is the point of the case. The loop ends at 8 * 500 = 4000
        // tasks, so a lost one would keep it spinning.
        queue.run_pending();
        std::this_thread::yield();
    }
    for (auto& p : posters) p.join();
    // The count is already 4000 here; one more run would push it higher if a task had been queued
    // twice.
    queue.run_pending();
    EXPECT_EQ(ran, threads * each);
}

TEST(MainThreadQueue, AWorkerThatOutlivesTheEnginePostsIntoNothing) {
    std::shared_ptr<MainThreadQueue> handle;
    {
        // The engine ends with this block while the shared handle keeps the queue itself alive, so
        // the late post still has an object to call.
        Engine engine;
        handle = engine.main_thread_handle();
    }
    bool ran = false;
    std::thread late([handle, &ran] { handle->post([&ran] { ran = true; }); });
    late.join();
    EXPECT_FALSE(ran);
}

TEST(LogFromThreads, LinesFromSeveralThreadsAreAllKept) {
    Log log(100000);
    log.set_echo(false);
    constexpr int threads = 4, each = 250;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([&log, t] {
            for (int i = 0; i < each; ++i)
                log.line("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    // The main thread reads while they write, as the automation driver does.
    for (int i = 0; i < 50; ++i) (void)log.contains("worker 3 line 249");
    for (auto& w : writers) w.join();
    // 4 writers with 250 lines each must add up to 1000, so a line lost between threads shows in
    // the count.
    EXPECT_EQ(log.mark(), std::size_t{threads * each});
    EXPECT_TRUE(log.contains("worker 3 line 249"));
    EXPECT_TRUE(log.contains("worker 0 line 0"));
}

}  // namespace
}  // namespace lq
