#pragma once
// A fresh folder for each test's store file, removed afterwards, and the
// log the store writes to (kept quiet; tests read its lines instead).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"

namespace lq {

class StoreFolder : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lacquer-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        log_.set_echo(false);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path() const { return (folder_ / "store.sqlite3").string(); }
    std::unique_ptr<SqliteStore> open() { return std::make_unique<SqliteStore>(path(), log_); }

    int log_lines_with(std::string_view needle) const {
        int n = 0;
        for (const std::string& line : log_.lines()) n += line.find(needle) != std::string::npos;
        return n;
    }

    // store.sqlite3.broken-* files, as the store sets damaged files aside.
    std::vector<std::filesystem::path> files_set_aside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().filename().string().rfind("store.sqlite3.broken-", 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    std::filesystem::path folder_;
    Log log_;
};

}  // namespace lq
