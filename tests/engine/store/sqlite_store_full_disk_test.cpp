// A disk that is full when the game starts: the -wal index cannot be made,
// so the store cannot be written. What was saved still counts (consent,
// stars, the levels played), this run's writes wait in memory, and they
// are saved once the disk has room again.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/full_disk.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

using SqliteStoreFullDiskTest = StoreFolder;

TEST_F(SqliteStoreFullDiskTest, AFullDiskAtStartReadsWhatWasSavedAndSavesOnceThereIsRoom) {
    {
        auto store = open();
        store->set_int("consent", 1);
        store->set_int("stars", 30);
    }
    FullDisk disk;
    disk.fill();
    auto store = open();
    store->set_retry_interval(std::chrono::milliseconds(0));
    EXPECT_EQ(store->get_int("consent"), 1);
    EXPECT_EQ(store->get_int("stars"), 30);
    EXPECT_EQ(log_lines_with("store: the disk holding " + path() +
                             " is full; this run's progress is kept in memory until there is "
                             "room"),
              1);
    store->set_int("stars", 40);
    store->commit();
    store->set_int("level", 2);
    store->commit();
    EXPECT_EQ(store->get_int("stars"), 40);

    disk.empty();
    store->set_int("consent", 1);
    store->commit();
    EXPECT_TRUE(store->on_disk());
    EXPECT_EQ(log_lines_with("store: " + path() + " has room again; saved this run's progress"), 1);
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->get_int("consent"), 1);
    EXPECT_EQ(reopened->get_int("stars"), 40);
    EXPECT_EQ(reopened->get_int("level"), 2);
}

// A first launch on a full disk has nothing to read; it still saves later.
TEST_F(SqliteStoreFullDiskTest, AFirstLaunchOnAFullDiskSavesOnceThereIsRoom) {
    FullDisk disk;
    disk.fill();
    auto store = open();
    store->set_retry_interval(std::chrono::milliseconds(0));
    store->set_int("consent", 1);
    store->commit();
    disk.empty();
    store.reset();
    EXPECT_EQ(open()->get_int("consent"), 1);
}

}  // namespace
}  // namespace lq
