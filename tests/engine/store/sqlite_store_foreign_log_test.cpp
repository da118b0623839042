// SQLite replays whatever valid -wal file lies beside the store, whichever
// database wrote it: a log left by another store (a folder copied over this
// one) or by another program would replace what the player saved. Such a log
// is set aside as it was found, and the store keeps what it holds.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// Runs body in a child, which must end itself with _exit() while its files
// are open, so that what it committed stays in the -wal file, as after a
// killed run.
template <class Body>
void in_killed_run(Body body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) body();
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
}

void leave_store_log(const std::string& file, int stars) {
    in_killed_run([&] {
        Log quiet;
        quiet.set_echo(false);
        SqliteStore store(file, quiet);
        store.set_int("stars", stars);
        store.set_string("nail", "green");
        store.commit();
        _exit(0);
    });
}

void leave_other_program_log(const std::string& file) {
    in_killed_run([&] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE scores(player, points); "
                     "INSERT INTO scores VALUES('x', 1)",
                     nullptr, nullptr, nullptr);
        _exit(0);
    });
}

class SqliteStoreForeignLogTest : public StoreFolder {
  protected:
    std::vector<fs::path> logs_set_aside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().rfind("store.sqlite3-wal.foreign-", 0) == 0)
                found.push_back(entry.path());
        return found;
    }
};

TEST_F(SqliteStoreForeignLogTest, ALogWrittenByAnotherDatabaseIsSetAsideAndTheStoreKept) {
    struct Case {
        const char* name;
        void (*leave)(const std::string& file);
    };
    const Case cases[] = {
        {"another store's log",
         [](const std::string& file) {
             {
                 Log quiet;
                 quiet.set_echo(false);
                 SqliteStore(file, quiet).set_int("stars", 50);
             }
             leave_store_log(file, 99);
         }},
        {"another program's log", leave_other_program_log},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "other");
        {
            auto store = open();
            store->set_int("stars", 3);
            store->set_string("nail", "red");
        }
        const std::string other = (folder_ / "other" / "store.sqlite3").string();
        c.leave(other);
        ASSERT_TRUE(fs::exists(other + "-wal"));
        fs::copy_file(other + "-wal", path() + "-wal", fs::copy_options::overwrite_existing);
        const std::size_t mark = log_.mark();

        auto store = open();
        EXPECT_EQ(store->get_int("stars"), 3);
        EXPECT_EQ(store->get_string("nail"), "red");
        EXPECT_TRUE(files_set_aside().empty());
        const std::vector<fs::path> aside = logs_set_aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), fs::file_size(other + "-wal"));
        EXPECT_TRUE(log_.contains_since(mark, "store: " + path() +
                                                  "-wal was written by another database; moved "
                                                  "it to " +
                                                  aside[0].string()));
        store->set_int("stars", 4);
        store.reset();
        EXPECT_EQ(open()->get_int("stars"), 4);
    }
}

// The store's own log after a killed run is the latest progress: replayed.
TEST_F(SqliteStoreForeignLogTest, TheStoresOwnLogIsReplayed) {
    open()->set_int("stars", 3);
    leave_store_log(path(), 4);
    ASSERT_TRUE(fs::exists(path() + "-wal"));
    auto store = open();
    EXPECT_EQ(store->get_int("stars"), 4);
    EXPECT_EQ(store->get_string("nail"), "green");
    EXPECT_TRUE(logs_set_aside().empty());
}

}  // namespace
}  // namespace lq
