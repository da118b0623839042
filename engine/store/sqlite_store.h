#pragma once
// The store the game keeps on disk: one SQLite file, read whole when it
// opens and written in one transaction per commit. Losing progress is bad,
// but refusing to start is worse: a file that is damaged or not ours is moved
// aside and the game starts empty, and a file that cannot be opened at all
// (unwritable folder, locked by another copy of the game) leaves the game
// running from memory for this run. A file that can be read but not written
// (a read-only mount or folder) gives what it holds, and the run's writes
// stay in memory.
#include <string>

#include "engine/store/store.h"

// Only the .cpp sees SQLite itself.
struct sqlite3;
struct sqlite3_stmt;

namespace lq {

class Log;

class SqliteStore final : public Store {
  public:
    // Creates the file and its folders when missing.
    SqliteStore(std::string path, Log& log);
    // Commits what is still pending.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void commit() override;

    // False when this run keeps its progress in memory only.
    bool on_disk() const { return db_ != nullptr; }
    // The file was read but cannot be written: nothing of this run is saved.
    bool read_only() const { return read_only_; }

  private:
    enum class Opened { ok, damaged, unavailable };

    static Opened failure(int sqlite_code);
    Opened open_file(std::string& reason);
    Opened prepare_schema(std::string& reason);
    Opened load(std::string& reason, bool writable);
    bool open_read_only();
    // `then`: what the log line says happens next.
    bool move_aside(std::string& reason, const std::string& then);
    // damaged: the failure says the file itself is bad.
    bool write_pending(std::string& error, bool& damaged);
    // Sets a file found damaged while writing aside and saves everything
    // known into a new one; false when that too fails.
    bool start_over(const std::string& error);
    std::string index_problem();
    void close();

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    // One log line per run of failing commits, not one per frame.
    bool warned_ = false;
    bool read_only_ = false;
};

}  // namespace lq
