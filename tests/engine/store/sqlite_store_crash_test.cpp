// The game can die at any moment: between frames, or in the middle of a
// commit. These run the store in a child process that ends without any
// destructor running, then check from the parent what reached the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

constexpr int slots = 32;

// The body must end the child itself with _exit() while its store is still
// open, so that no destructor gets to commit.
template <class Body>
pid_t run_child(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

using SqliteStoreCrashTest = StoreFolder;

TEST_F(SqliteStoreCrashTest, AFrameThatWasNotCommittedLeavesNoTrace) {
    pid_t child = run_child([&] {
        Log quiet;
        quiet.set_echo(false);
        SqliteStore store(path(), quiet);
        store.set_int("a", 1);
        store.set_int("b", 1);
        store.set_string("c", "one");
        store.commit();
        store.set_int("a", 2);
        store.set_float("d", 2.5f);
        store.commit();
        store.set_int("a", 3);
        store.set_int("b", 3);
        store.set_string("e", "three");
        _exit(0);
    });
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));

    auto store = open();
    EXPECT_EQ(store->get_int("a"), 2);
    EXPECT_EQ(store->get_int("b"), 1);
    EXPECT_EQ(store->get_string("c"), "one");
    EXPECT_EQ(store->get_float("d"), 2.5f);
    EXPECT_FALSE(store->has("e"));
}

// The child commits frame after frame, each writing every slot, and reports
// each frame once commit() has returned. Killed at an arbitrary point, the
// file must hold one whole frame, and none older than the last reported.
// Killing right after a report would always catch the child between frames,
// so each round lets it run on for a different fraction of a millisecond;
// nothing here depends on how long anything takes.
TEST_F(SqliteStoreCrashTest, KillingTheGameMidCommitKeepsEveryFrameWhole) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = run_child([&] {
            close(report[0]);
            Log quiet;
            quiet.set_echo(false);
            SqliteStore store(path(), quiet);
            for (int frame = store.get_int("frame") + 1;; ++frame) {
                for (int i = 0; i < slots; ++i) store.set_int("slot " + std::to_string(i), frame);
                store.set_string("note", "frame " + std::to_string(frame));
                store.set_int("frame", frame);
                store.commit();
                if (write(report[1], &frame, sizeof frame) != sizeof frame) _exit(1);
            }
        });
        ASSERT_GT(child, 0);
        close(report[1]);
        int reported = 0;
        for (int frame = 0, n = 0; n < 200 && read(report[0], &frame, sizeof frame) == sizeof frame;
             ++n)
            reported = frame;
        usleep(137 * (round + 1));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(report[0]);

        auto store = open();
        const int frame = store->get_int("frame");
        EXPECT_GE(frame, reported);
        EXPECT_GT(frame, 0);
        EXPECT_EQ(store->get_string("note"), "frame " + std::to_string(frame));
        std::vector<int> seen;
        for (int i = 0; i < slots; ++i) seen.push_back(store->get_int("slot " + std::to_string(i)));
        EXPECT_EQ(seen, std::vector<int>(slots, frame));
    }
}

}  // namespace
}  // namespace lq
