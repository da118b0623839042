// A player's phone can kill the game at any moment, the first visit to the
// level selection included. The game is started on a fresh data folder and
// killed at moments spread over its first frames: the store must then hold
// either none of the first visit's 644 keys or every one of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/platform/run_game.h"

namespace {
using lq::testing::TempFolder;

pid_t start_game(const TempFolder& data, const std::string& script) {
    pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(LACQUER_EXE, LACQUER_EXE, "--headless", "--scene", "6", "--ads", "none", "--data-dir",
              data.path().c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST(FirstVisitKill, TheStoreHoldsAllLevelsOrNone) {
    TempFolder scripts;
    std::string script = scripts.write("stay.script", "wait 30\n");
    for (int delay_ms = 0; delay_ms <= 480; delay_ms += 24) {
        SCOPED_TRACE("killed after " + std::to_string(delay_ms) + " ms");
        TempFolder data;
        pid_t pid = start_game(data, script);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        lq::Log log;
        log.set_echo(false);
        std::size_t keys = 0;
        {
            lq::SqliteStore store(data.file("store.sqlite3"), log);
            keys = store.values().size();
            if (keys == 644) {
                EXPECT_EQ(store.get_int("Levels"), 20);
                EXPECT_EQ(store.get_int("First"), 1);
                EXPECT_NE(store.get_string("Level19Nail5_Sticker"), "");
            }
        }
        EXPECT_TRUE(keys == 0 || keys == 644) << keys << " keys";
    }
}

}  // namespace
