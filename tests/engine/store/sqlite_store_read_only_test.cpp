// A store the game may read but not write (a read-only mount, a data folder
// without write permission) still gives what was saved, keeps this run's
// writes in memory, and says once that they will not be saved. Values the
// game could not have written read as missing, naming their key.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

using SqliteStoreReadOnlyTest = StoreFolder;
namespace fs = std::filesystem;

// Permissions stop nobody running as root, so the reading happens in a
// child process that gives root up first. Each failed check is its own
// exit code, so a failure says which one.
int read_as_nobody(const std::string& file) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
    Log log;
    log.set_echo(false);
    SqliteStore store(file, log);
    if (!store.read_only()) return 11;
    if (store.get_int("consent") != 1 || store.get_string("nail") != "red") return 12;
    store.set_int("stars", 3);
    store.commit();
    store.set_int("stars", 4);
    store.commit();
    if (store.get_int("stars") != 4 || store.get_int("consent") != 1) return 13;
    int said = 0;
    for (const std::string& line : log.lines())
        said +=
            line == "store: " + file + " cannot be written; this run's progress will not be saved";
    if (said != 1 || log.lines().size() != 1) return 14;
    return 0;
}

TEST_F(SqliteStoreReadOnlyTest, AStoreThatCannotBeWrittenIsReadAndTheRunPlaysOnInMemory) {
    {
        auto store = open();
        store->set_int("consent", 1);
        store->set_string("nail", "red");
    }
    ASSERT_EQ(chmod(path().c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
    EXPECT_EXIT(std::exit(read_as_nobody(path())), testing::ExitedWithCode(0), "");
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(chmod(path().c_str(), 0644), 0);
    auto reopened = open();
    EXPECT_TRUE(reopened->on_disk());
    EXPECT_FALSE(reopened->has("stars"));
}

TEST_F(SqliteStoreReadOnlyTest, IntegersWiderThan32BitsReadAsMissingNamingTheKey) {
    open()->set_int("kept", 7);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES('consent', 0, 4294967297);"
                           "INSERT INTO kv VALUES('low', 0, -2147483649);"
                           "INSERT INTO kv VALUES('edge', 0, 2147483647)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto store = open();
    EXPECT_FALSE(store->has("consent"));
    EXPECT_FALSE(store->has("low"));
    EXPECT_EQ(store->get_int("edge"), 2147483647);
    EXPECT_EQ(store->get_int("kept"), 7);
    EXPECT_EQ(log_lines_with("\"consent\" holds 4294967297, too wide for an int"), 1);
    EXPECT_EQ(log_lines_with("\"low\" holds -2147483649"), 1);
}

}  // namespace
}  // namespace lq
