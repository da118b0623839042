#pragma once
// The store the game keeps on disk: one SQLite file, read whole when it
// opens and written in one transaction per commit. Losing progress is bad,
// but refusing to start is worse: a file that is damaged or not ours is moved
// aside and the game starts empty (or with what could still be read, saved
// into a new file), and a file that cannot be opened at all (unwritable
// folder) leaves the game running from memory for this run. A file that can
// be read but not written (a read-only mount or folder, a store another copy
// of the game holds) gives what it holds, and the run's writes stay in
// memory. On a full disk they wait in memory and are saved once there is
// room.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/store/store.h"

// Only the .cpp sees SQLite itself.
struct sqlite3;
struct sqlite3_stmt;

namespace lq {

class Log;
class StoreLock;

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
    // How often a commit tries the disk again while it is full; the last
    // commit, when the store closes, always tries.
    void set_retry_interval(std::chrono::milliseconds interval) { retry_interval_ = interval; }

  private:
    enum class Opened { ok, damaged, full, unavailable };

    static Opened failure(int sqlite_code);
    void set_foreign_log_aside();
    Opened open_file(std::string& reason);
    Opened prepare_schema(std::string& reason);
    Opened load(std::string& reason, bool writable);
    // Reads what the file holds without writing it; false when it cannot.
    bool read_without_writing();
    void wait_for_room();
    // Opens the file again once the disk has room, with this run's writes
    // still pending; false while it cannot.
    bool reopen_with_room();
    // `then`: what the log line says happens next.
    bool move_aside(std::string& reason, const std::string& then);
    // damaged: the failure says the file itself is bad.
    bool write_pending(std::string& error, bool& damaged);
    // Sets a file found damaged while writing aside and saves everything
    // known into a new one; false when that too fails.
    bool start_over(const std::string& error);
    // What makes a file that reads whole unfit to write to; empty if none.
    std::string soundness_problem();
    void close();

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    // One log line per run of failing commits, not one per frame.
    bool warned_ = false;
    bool read_only_ = false;
    // The disk was full: pending_ holds every write of the run until a
    // commit finds room.
    bool waiting_for_room_ = false;
    std::chrono::milliseconds retry_interval_{2000};
    std::chrono::steady_clock::time_point last_try_{};
    // The number in the file's header that marks its own -wal files.
    std::uint32_t identity_ = 0;
    std::unique_ptr<StoreLock> lock_;
};

}  // namespace lq
