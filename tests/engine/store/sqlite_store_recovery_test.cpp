// A store file can be damaged (a disk, a sync tool, a person with an editor)
// or not be ours at all. Either way the game starts, with an empty store, and
// the old file is kept aside for whoever wants to look at it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file the way another program would.
void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// A healthy store of many pages, closed, so that damage lands on its data.
void write_full_store(const std::string& path) {
    Log quiet;
    quiet.set_echo(false);
    SqliteStore store(path, quiet);
    for (int i = 0; i < 400; ++i)
        store.set_string("level " + std::to_string(i), std::string(200, 'a' + i % 26));
}

using SqliteStoreRecoveryTest = StoreFolder;

TEST_F(SqliteStoreRecoveryTest, ADamagedOrForeignFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::string& path) {
             std::string junk;
             for (int i = 0; i < 300; ++i) junk += "these are not the bytes of a database\n";
             write_bytes(path, junk);
         }},
        {"truncated",
         [](const std::string& path) {
             write_full_store(path);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"a page overwritten",
         [](const std::string& path) {
             write_full_store(path);
             std::string bytes = read_bytes(path);
             std::fill(bytes.begin() + 4 * 4096, bytes.begin() + 5 * 4096, '\xa5');
             write_bytes(path, bytes);
         }},
        {"another program's tables",
         [](const std::string& path) {
             sql(path, "CREATE TABLE scores(player, points); INSERT INTO scores VALUES('x', 1)");
         }},
        {"kv of another shape",
         [](const std::string& path) {
             sql(path,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, value); "
                 "INSERT INTO kv VALUES('level', 3)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        c.damage(path());
        const std::string damaged = read_bytes(path());
        const std::size_t mark = log_.mark();
        {
            auto store = open();
            EXPECT_TRUE(store->on_disk());
            EXPECT_TRUE(store->values().empty());
            store->set_int("after", 1);
        }
        const std::vector<fs::path> aside = files_set_aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(read_bytes(aside[0]), damaged);
        EXPECT_TRUE(log_.contains_since(mark, "store: " + path() + " is damaged or not a store"));
        EXPECT_TRUE(log_.contains_since(mark, "moved it to " + aside[0].string()));

        EXPECT_EQ(open()->get_int("after"), 1);
        EXPECT_EQ(files_set_aside().size(), 1u);
    }
}

TEST_F(SqliteStoreRecoveryTest, ASecondDamagedFileDoesNotReplaceTheFirstOneSetAside) {
    write_bytes(path(), std::string(5000, 'a'));
    open();
    write_bytes(path(), std::string(5000, 'b'));
    open();

    std::vector<std::string> kept;
    for (const fs::path& file : files_set_aside()) kept.push_back(read_bytes(file));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{std::string(5000, 'a'), std::string(5000, 'b')}));
}

// The -wal file beside the store holds the latest frames until they are
// folded into the main file. When the main file is damaged, both go aside
// exactly as they were found.
TEST_F(SqliteStoreRecoveryTest, ADamagedFileGoesAsideWithItsJournalUntouched) {
    write_full_store(path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log quiet;
        quiet.set_echo(false);
        SqliteStore store(path(), quiet);
        store.set_int("stars", 3);
        store.commit();
        _exit(0);  // gone before the journal is folded in
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    std::string damaged = read_bytes(path());
    std::fill(damaged.begin() + 4 * 4096, damaged.begin() + 5 * 4096, '\xa5');
    write_bytes(path(), damaged);
    const std::string journal = read_bytes(path() + "-wal");
    ASSERT_FALSE(journal.empty());

    EXPECT_TRUE(open()->values().empty());
    std::vector<fs::path> aside = files_set_aside();
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(read_bytes(aside[0]), damaged);
    EXPECT_EQ(aside[1], aside[0].string() + "-wal");
    EXPECT_EQ(read_bytes(aside[1]), journal);
}

// Rows another version of the game may write: skipped, and kept in the file.
TEST_F(SqliteStoreRecoveryTest, EntriesOfAnUnknownTypeAreSkippedAndKept) {
    sql(path(),
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value); "
        "INSERT INTO kv VALUES('stars', 0, 3), ('future', 9, x'00ff')");
    {
        auto store = open();
        EXPECT_EQ(store->values(), (std::map<std::string, StoreValue>{{"stars", 3}}));
        store->set_int("stars", 4);
    }
    EXPECT_EQ(open()->get_int("stars"), 4);
    EXPECT_EQ(log_lines_with("ignored 1 entries of an unknown type"), 2);
    EXPECT_TRUE(files_set_aside().empty());
}

// A file that passes the check at opening but is damaged where the first
// write lands (found by fuzzing the store): retrying would fail every frame
// and save nothing, so it goes aside and what the run knows is saved anew.
TEST_F(SqliteStoreRecoveryTest, DamageFoundWhileWritingSetsTheFileAsideAndKeepsTheRunsValues) {
    std::filesystem::copy_file(LACQUER_TEST_DIR "/fixtures/store/damaged-past-quick-check.sqlite3",
                               path());
    {
        auto store = open();
        ASSERT_TRUE(store->on_disk());
        EXPECT_EQ(store->get_string("ainl"), "red") << "what the file holds is read first";
        store->set_int("consent", 1);
        store->commit();
        store->set_int("stars", 2);
        store->commit();
    }
    EXPECT_EQ(files_set_aside().size(), 1u);
    EXPECT_EQ(log_lines_with("saving what this run knows in a new file"), 1);
    EXPECT_EQ(log_lines_with("store: could not save"), 0);
    auto reopened = open();
    EXPECT_EQ(reopened->get_int("consent"), 1);
    EXPECT_EQ(reopened->get_int("stars"), 2);
    EXPECT_EQ(reopened->get_string("ainl"), "red");
}

// Files that pass the check before reading and read whole, but are not sound
// (found by fuzzing the store): a key index that has lost a row, which
// writing that key again would break for good, and an integrity check that
// stops short on a damaged index. What they hold is saved into a new file
// at opening.
TEST_F(SqliteStoreRecoveryTest, AFileThatReadsWholeButIsNotSoundIsSavedAnewWithWhatItHeld) {
    for (const char* fixture : {"index-missing-a-row", "integrity-check-stops"}) {
        SCOPED_TRACE(fixture);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy_file(std::string(LACQUER_TEST_DIR "/fixtures/store/") + fixture + ".sqlite3",
                      path());
        const std::size_t mark = log_.mark();
        {
            auto store = open();
            ASSERT_TRUE(store->on_disk());
            EXPECT_EQ(store->get_int("consent"), 1);
            EXPECT_EQ(store->get_string("nail"), "red");
            EXPECT_EQ(files_set_aside().size(), 1u) << "set aside at opening, before any write";
            EXPECT_TRUE(log_.contains_since(mark, "saving what this run knows in a new file"));
            store->set_string("nail", "blue");
            store->commit();
        }
        for (int reopening = 0; reopening < 2; ++reopening) {
            auto reopened = open();
            EXPECT_EQ(reopened->get_int("consent"), 1);
            EXPECT_EQ(reopened->get_float("volume"), 0.5f);
            EXPECT_EQ(reopened->get_string("nail"), "blue");
        }
        EXPECT_EQ(files_set_aside().size(), 1u) << "the new file is sound";
    }
}

// A trigger or view put into the file by something else would run on the
// game's writes (a trigger can drop or rewrite them). The file goes aside
// and what it held is saved into a new one holding only the game's table.
TEST_F(SqliteStoreRecoveryTest, AFileHoldingObjectsTheGameDidNotMakeIsSavedAnewWithoutThem) {
    const char* objects[] = {
        // One element over two lines: parenthesised, as clang asks.
        ("CREATE TRIGGER drop_stars AFTER INSERT ON kv BEGIN DELETE FROM kv WHERE key = 'stars'; "
         "END"),
        "CREATE TRIGGER zero_all AFTER UPDATE ON kv BEGIN UPDATE kv SET value = 0; END",
        "CREATE VIEW everything AS SELECT * FROM kv",
        "CREATE INDEX by_value ON kv(value)",
    };
    for (const char* object : objects) {
        SCOPED_TRACE(object);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        open()->set_int("consent", 1);
        sql(path(), object);
        {
            auto store = open();
            EXPECT_EQ(store->get_int("consent"), 1);
            store->set_int("stars", 5);
        }
        EXPECT_EQ(files_set_aside().size(), 1u);
        auto reopened = open();
        EXPECT_EQ(reopened->get_int("consent"), 1);
        EXPECT_EQ(reopened->get_int("stars"), 5);
        reopened.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* names = nullptr;
        sqlite3_prepare_v2(db, "SELECT group_concat(name) FROM sqlite_master", -1, &names, nullptr);
        ASSERT_EQ(sqlite3_step(names), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)),
                     "kv,sqlite_autoindex_kv_1");
        sqlite3_finalize(names);
        sqlite3_close(db);
    }
}

}  // namespace
}  // namespace lq
