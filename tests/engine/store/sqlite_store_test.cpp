#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/store/full_disk.h"
#include "tests/engine/store/store_folder.h"

namespace lq {
namespace {

// Calls the setter that matches the type the variant holds. get_if gives null for the other types,
// so a value is never converted on its way in.
void write(Store& store, const std::string& key, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) store.set_int(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.set_float(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.set_string(key, *s);
}

using SqliteStoreTest = StoreFolder;

TEST_F(SqliteStoreTest, ValuesComeBackWithTheirTypeAfterReopening) {
    // Equality of variants compares the held type before the value, so the string "42" coming back
    // as the int 42, or 2.0f as the int 2, fails the test. Floats are compared exactly, which
    // works because a double holds each float without rounding.
    const std::map<std::string, StoreValue> written = {
        {"zero", 0},
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"tenth", 0.1f},
        {"negative", -3.75f},
        {"subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"float that is whole", 2.0f},
        {"empty", std::string()},
        {"digits", std::string("42")},
        {"lines", std::string("one\ntwo\r\nthree\t")},
        {"long", std::string(100000, 'x')},
    };
    {
        auto store = open();
        // Stops here if the store runs from memory, since the comparison after reopening would
        // then fail for an unrelated reason.
        ASSERT_TRUE(store->on_disk());
        for (const auto& [key, value] : written) write(*store, key, value);
        store->commit();
    }
    EXPECT_EQ(open()->values(), written);
}

// Reads go through the typed getters: a missing key or a key of another
// type reads that type's default, and the last write decides the type.
TEST_F(SqliteStoreTest, GettersReadDefaultsForMissingKeysAndOtherTypes) {
    struct Case {
        const char* key;
        // Written in this order, one commit per value; an empty list leaves the key missing.
        std::vector<StoreValue> writes;
        int as_int;
        float as_float;
        std::string as_string;
    };
    const Case cases[] = {
        {"never written", {}, 0, 0.0f, ""},
        {"int", {7}, 7, 0.0f, ""},
        {"float", {1.5f}, 0, 1.5f, ""},
        {"string", {std::string("seven")}, 0, 0.0f, "seven"},
        {"numeric string", {std::string("12")}, 0, 0.0f, "12"},
        {"int, then string", {3, std::string("three")}, 0, 0.0f, "three"},
        {"string, then float", {std::string("x"), 2.25f}, 0, 2.25f, ""},
        {"float, then int", {0.5f, -4}, -4, 0.0f, ""},
        {"int, then int", {1, 2}, 2, 0.0f, ""},
    };
    {
        auto store = open();
        for (const Case& c : cases)
            for (const StoreValue& value : c.writes) {
                write(*store, c.key, value);
                // Committing after each write makes a second write replace a key that is already
                // saved, possibly with another type, rather than one still pending.
                store->commit();
            }
    }
    auto store = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // has() tells a missing key from one of another type: "string" and "never written" both
        // read 0 as an int, but only the first exists.
        EXPECT_EQ(store->has(c.key), !c.writes.empty());
        EXPECT_EQ(store->get_int(c.key), c.as_int);
        EXPECT_EQ(store->get_float(c.key), c.as_float);
        EXPECT_EQ(store->get_string(c.key), c.as_string);
    }
}

// Keys and values are bound as parameters, so nothing in them can change
// the SQL that stores them.
TEST_F(SqliteStoreTest, KeysThatLookLikeSqlOrAreNotAsciiRoundTrip) {
    std::map<std::string, StoreValue> written;
    for (const char* text : {"it's", "\"quoted\"", "a; DROP TABLE kv; --", "'); DELETE FROM kv; --",
                             "?1", "%_", "back\\slash", "ключ", "ネイル", "💅 polish", ""})
        written[text] = std::string(text);
    {
        auto store = open();
        for (const auto& [key, value] : written) write(*store, key, value);
    }
    // Comparing whole maps also catches lost or extra rows, so a key that ran as SQL and emptied
    // the table would show up here.
    EXPECT_EQ(open()->values(), written);
}

TEST_F(SqliteStoreTest, CreatesMissingFolders) {
    // The fresh test folder holds neither "data" nor "lacquer", so two levels have to be made
    // before the file can be opened.
    const std::string nested = (folder_ / "data" / "lacquer" / "store.sqlite3").string();
    {
        SqliteStore store(nested, log_);
        ASSERT_TRUE(store.on_disk());
        store.set_int("level", 3);
    }  // No commit(): going away commits.
    EXPECT_EQ(SqliteStore(nested, log_).get_int("level"), 3);
}

// SQLite turns NaN into NULL; that must not reject the rest of the frame.
TEST_F(SqliteStoreTest, NanDoesNotStopTheRestOfItsFrame) {
    {
        auto store = open();
        store->set_float("broken", std::nanf(""));
        // Set after the NaN and saved by the same commit, so it would be lost if the bad value
        // ended the commit early.
        store->set_int("stars", 3);
        store->commit();
    }
    auto store = open();
    EXPECT_EQ(store->get_int("stars"), 3);
    EXPECT_EQ(store->get_float("broken"), 0.0f);
}

// A first start made the empty file waiting on the disk six times; what
// the player saves afterwards is still synced when it is folded in.
TEST_F(SqliteStoreTest, ANewStoreWaitsOnTheDiskForNothingAndSavedValuesStillDo) {
    FullDisk disk;
    auto store = open();
    ASSERT_TRUE(store->on_disk());
    EXPECT_EQ(disk.syncs(), 0);
    store->set_int("stars", 3);
    store->commit();
    store.reset();
    EXPECT_GT(disk.syncs(), 0);
    EXPECT_EQ(open()->get_int("stars"), 3);
}

}  // namespace
}  // namespace lq
