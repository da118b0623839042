// When the store file cannot be used right now (a folder that cannot be
// made, another program holding the file) the game plays on from memory or
// retries, and never touches the file it could not use.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

// Another program's connection to the same file.
class OtherConnection {
  public:
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
};

using SqliteStoreUnavailableTest = StoreFolder;

// Running as root, permissions stop nothing; a file where the folder should
// be stops everyone.
TEST_F(SqliteStoreUnavailableTest, AStoreThatCannotBeCreatedKeepsTheRunInMemory) {
    const std::filesystem::path blocker = folder_ / "data";
    std::ofstream(blocker) << "a file, not a folder";
    SqliteStore store((blocker / "store.sqlite3").string(), log_);
    EXPECT_FALSE(store.on_disk());
    EXPECT_EQ(log_lines_with("store: cannot use " + (blocker / "store.sqlite3").string()), 1);

    for (int level = 1; level <= 3; ++level) {
        store.set_int("level", level);
        store.commit();
        EXPECT_EQ(store.get_int("level"), level);
    }
    EXPECT_EQ(log_lines_with("store: not saving"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
}

// Busy is not broken: the file is left where it is, with what it holds.
TEST_F(SqliteStoreUnavailableTest, AFileHeldAtOpeningIsLeftAloneAndTheRunGoesOnInMemory) {
    open()->set_int("stars", 3);
    {
        OtherConnection other(path());
        ASSERT_EQ(other.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                             "UPDATE kv SET value = 4 WHERE key = 'stars'; COMMIT"),
                  SQLITE_OK);
        auto store = open();
        EXPECT_FALSE(store->on_disk());
        EXPECT_EQ(log_lines_with("store: cannot use " + path()), 1);
        store->set_int("stars", 5);
    }
    EXPECT_TRUE(files_set_aside().empty());
    EXPECT_EQ(open()->get_int("stars"), 4);
}

// Two windows on one data folder, each finishing a level: both would read
// the same total of stars and the later commit would drop the other's. The
// first copy holds the store for its run; the second reads what was saved,
// plays from memory and says so.
TEST_F(SqliteStoreUnavailableTest, ASecondCopyOfTheGameReadsTheStoreAndPlaysFromMemory) {
    open()->set_int("stars", 30);
    {
        auto first = open();
        auto second = open();
        EXPECT_TRUE(first->on_disk());
        EXPECT_FALSE(first->read_only());
        EXPECT_TRUE(second->read_only());
        EXPECT_EQ(second->get_int("stars"), 30);
        EXPECT_EQ(log_lines_with("store: " + path() +
                                 " is in use by another copy of the game; this run's progress "
                                 "will not be saved"),
                  1);
        first->set_int("stars", first->get_int("stars") + 10);
        first->commit();
        second->set_int("stars", second->get_int("stars") + 10);
        second->commit();
        second.reset();
        first->set_int("stars", first->get_int("stars") + 10);
    }
    auto after = open();
    EXPECT_EQ(after->get_int("stars"), 50);
    EXPECT_FALSE(after->read_only()) << "the store is free again once the first copy quits";
}

// A frame whose commit fails is not dropped: the next commit carries it.
TEST_F(SqliteStoreUnavailableTest, WritesOfAFailedCommitAreSavedByTheNextOne) {
    auto store = open();
    OtherConnection other(path());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->set_int("level", 1);
    store->commit();
    store->set_int("stars", 2);
    store->commit();
    EXPECT_EQ(log_lines_with("store: could not save"), 1);
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);

    store->set_string("nail", "red");
    store->commit();
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->get_int("level"), 1);
    EXPECT_EQ(reopened->get_int("stars"), 2);
    EXPECT_EQ(reopened->get_string("nail"), "red");
}

}  // namespace
}  // namespace lq
