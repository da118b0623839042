#include "engine/store/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/store_files.h"
#include "engine/store/store_lock.h"
#include "engine/store/wal_origin.h"

namespace lq {
namespace fs = std::filesystem;

namespace {

// What the type column holds; the numbers are part of the file format.
enum Kind : int { kind_int = 0, kind_float = 1, kind_string = 2 };

// PRAGMA table_info(kv) as name:type:pk, the shape this file writes.
constexpr const char* kv_shape = "key:TEXT:1,type:INTEGER:0,value::0";
// `value` has no declared type, so it keeps whatever storage class is bound.
constexpr const char* create_kv =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// How long opening waits for another program that holds the file before
// giving up on it for this run.
constexpr int busy_wait_ms = 200;

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

std::string text(sqlite3_stmt* s, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(s, column)) : std::string();
}

// Runs fixed SQL (never built from keys or values), handing each row to
// on_row. Returns SQLITE_OK or the error, with its message in `error`.
template <class OnRow>
int each_row(sqlite3* db, const char* sql, std::string& error, OnRow on_row) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) on_row(raw);
        if (rc == SQLITE_DONE) return SQLITE_OK;
    }
    error = sqlite3_errmsg(db);
    return rc;
}

int run(sqlite3* db, const char* sql, std::string& error) {
    return each_row(db, sql, error, [](sqlite3_stmt*) {});
}

// Only these say the file itself is bad. Anything else (busy, locked,
// read-only, out of space) is about this moment, and the file must be left
// where it is.
bool is_damage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void bind_value(sqlite3_stmt* s, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, kind_int);
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // SQLite has no NaN: it stores NULL, which reads back as 0.
        sqlite3_bind_int(s, 2, kind_float);
        sqlite3_bind_double(s, 3, *f);
    } else {
        const std::string& t = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, kind_string);
        sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
}

std::uint32_t new_identity() {
    std::random_device seed;
    std::uint32_t identity = 0;
    while (identity == 0) identity = seed();
    return identity;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {
    std::error_code ec;
    fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    lock_ = std::make_unique<StoreLock>(path_);
    if (lock_->held_elsewhere()) {
        const bool read = read_without_writing();
        log_.line("store: " + path_ + " is in use by another copy of the game; this run's " +
                  (read ? "progress will not be saved" : "progress stays in memory"));
        read_only_ = read;
        return;
    }
    set_foreign_log_aside();
    std::string reason;
    Opened opened = open_file(reason);
    if (opened == Opened::damaged && move_aside(reason, "starting empty"))
        opened = open_file(reason);
    if (opened == Opened::full || (opened == Opened::unavailable && disk_full(path_))) {
        wait_for_room();
        return;
    }
    if (opened == Opened::unavailable && cannot_write(path_) && read_without_writing()) {
        read_only_ = true;
        log_.line("store: " + path_ + " cannot be written; this run's progress will not be saved");
        return;
    }
    if (opened != Opened::ok) {
        log_.line("store: cannot use " + path_ + " (" + reason +
                  "); this run's progress stays in memory");
        return;
    }
    std::string problem = soundness_problem();
    if (!problem.empty()) start_over(problem);
}

// The check before reading does not compare the key index with the rows. A
// file whose index has lost a row reads whole, but each write of that key
// then adds a second row and breaks the file for good, and a check that
// stops short on a damaged index has not passed it (both found by fuzzing
// the store). A trigger or view that something else put in the file would
// run on the game's writes. What was read goes into a new file instead.
std::string SqliteStore::soundness_problem() {
    std::string problem, error;
    int rc = each_row(db_, "PRAGMA integrity_check", error, [&](sqlite3_stmt* s) {
        if (problem.empty() && text(s, 0) != "ok") problem = text(s, 0);
    });
    if (rc != SQLITE_OK) return "integrity_check stopped: " + error;
    if (!problem.empty()) return "integrity_check: " + problem;
    std::string others;
    rc = each_row(db_,
                  "SELECT type, name FROM sqlite_master WHERE NOT ((type = 'table' AND name = "
                  "'kv') OR (type = 'index' AND name = 'sqlite_autoindex_kv_1'))",
                  error, [&](sqlite3_stmt* s) {
                      others += (others.empty() ? "" : ", ") + text(s, 0) + " " + text(s, 1);
                  });
    if (rc != SQLITE_OK) return "reading its schema: " + error;
    return others.empty() ? "" : "holds what the game did not make: " + others;
}

// A log left by another database (a store copied in from elsewhere beside
// this one's old log, another program's file) would replace what the player
// saved. Only this run can be using the files now (it holds the lock), so
// the log and its index go; the log is kept aside for whoever wants it.
void SqliteStore::set_foreign_log_aside() {
    if (!wal_is_foreign(path_)) return;
    const std::string log_file = path_ + "-wal";
    const std::string aside = aside_path(log_file, ".foreign-");
    std::error_code ec;
    fs::rename(log_file, aside, ec);
    if (ec) {
        log_.line("store: " + log_file + " was written by another database and cannot be moved (" +
                  ec.message() + ")");
        return;
    }
    fs::remove(path_ + "-shm", ec);
    log_.line("store: " + log_file + " was written by another database; moved it to " + aside);
}

// A read-only mount or a data folder the player may not write, a store that
// another copy holds, a full disk: what was saved (consent, progress) still
// counts for this run. A store in WAL mode cannot be read through its -shm
// index where that cannot be made, so the second try reads the file as it
// stands, as immutable.
bool SqliteStore::read_without_writing() {
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) return false;
    const std::string tries[] = {"file:" + path_ + "?mode=ro",
                                 "file:" + path_ + "?mode=ro&immutable=1"};
    for (const std::string& uri : tries) {
        std::string reason;
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK &&
            load(reason, false) == Opened::ok) {
            close();
            return true;
        }
        close();
        values_.clear();
    }
    return false;
}

void SqliteStore::wait_for_room() {
    read_without_writing();
    waiting_for_room_ = true;
    last_try_ = std::chrono::steady_clock::now();
    log_.line("store: the disk holding " + path_ +
              " is full; this run's progress is kept in memory until there is room");
}

bool SqliteStore::reopen_with_room() {
    std::map<std::string, StoreValue> known = values_;
    std::string reason;
    if (open_file(reason) != Opened::ok) {
        values_ = std::move(known);
        return false;
    }
    // What the file holds is what was read at opening, under this run's
    // writes; the file may have been unreadable then.
    for (const auto& [key, value] : pending_) values_[key] = value;
    waiting_for_room_ = false;
    return true;
}

SqliteStore::~SqliteStore() {
    last_try_ = {};
    commit();
    close();
}

SqliteStore::Opened SqliteStore::failure(int rc) {
    if (is_damage(rc)) return Opened::damaged;
    return (rc & 0xff) == SQLITE_FULL ? Opened::full : Opened::unavailable;
}

SqliteStore::Opened SqliteStore::open_file(std::string& reason) {
    std::error_code ec;
    fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        reason = "cannot create " + folder.string() + ": " + ec.message();
        return Opened::unavailable;
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        return Opened::unavailable;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file cannot be written";
        close();
        return Opened::unavailable;
    }
    sqlite3_busy_timeout(db_, busy_wait_ms);
    // Closing folds the -wal file into the main one. Until the file is known
    // to be ours and sound it must not be written, so that a file set aside
    // is exactly what was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Opened opened = prepare_schema(reason);
    if (opened == Opened::ok) opened = load(reason, true);
    if (opened != Opened::ok) {
        close();
        values_.clear();
        return opened;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A commit must never stall a frame: one that finds the file busy fails
    // at once, and the next frame's commit carries its writes.
    sqlite3_busy_timeout(db_, 0);
    return Opened::ok;
}

SqliteStore::Opened SqliteStore::prepare_schema(std::string& reason) {
    std::string problem;
    int rc = each_row(db_, "PRAGMA quick_check", reason, [&](sqlite3_stmt* s) {
        if (problem.empty() && text(s, 0) != "ok") problem = text(s, 0);
    });
    if (rc != SQLITE_OK) return failure(rc);
    if (!problem.empty()) {
        reason = "quick_check: " + problem;
        return Opened::damaged;
    }

    int tables = 0;
    rc = each_row(db_, "SELECT count(*) FROM sqlite_master", reason,
                  [&](sqlite3_stmt* s) { tables = sqlite3_column_int(s, 0); });
    // A file without tables holds nothing a crash could lose: it is made
    // and put in WAL mode without waiting on the disk (six syncs, 4 to 60 ms
    // of a first start on a busy disk). Cut short by a power cut, it is
    // judged at the next start as any damaged file is. The synchronous
    // level set below holds from the first value saved on.
    if (rc == SQLITE_OK && tables == 0) {
        rc = run(db_, "PRAGMA synchronous=OFF", reason);
        if (rc == SQLITE_OK) rc = run(db_, create_kv, reason);
    }
    if (rc != SQLITE_OK) return failure(rc);

    std::string shape;
    rc = each_row(db_, "PRAGMA table_info(kv)", reason, [&](sqlite3_stmt* s) {
        if (!shape.empty()) shape += ",";
        shape += text(s, 1) + ":" + text(s, 2) + ":" + text(s, 5);
    });
    if (rc != SQLITE_OK) return failure(rc);
    if (shape != kv_shape) {
        reason = shape.empty() ? "no table kv" : "table kv is (" + shape + ")";
        return Opened::damaged;
    }

    // In WAL mode a commit is one append to the -wal file. With NORMAL it
    // survives the process dying at any point once commit() has returned; a
    // power cut may lose the latest frames but never leaves half of one.
    // Where WAL is refused (no shared memory on that file system) the
    // rollback journal needs FULL for the same promise.
    std::string mode;
    rc = each_row(db_, "PRAGMA journal_mode=WAL", reason,
                  [&](sqlite3_stmt* s) { mode = text(s, 0); });
    if (rc == SQLITE_OK)
        rc = run(db_, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL",
                 reason);
    return rc == SQLITE_OK ? Opened::ok : failure(rc);
}

SqliteStore::Opened SqliteStore::load(std::string& reason, bool writable) {
    int unknown = 0;
    int rc = each_row(db_, "SELECT key, type, value FROM kv", reason, [&](sqlite3_stmt* s) {
        std::string key = text(s, 0);
        switch (sqlite3_column_int(s, 1)) {
            case kind_int: {
                // Read whole: a value that does not fit is not some other number.
                sqlite3_int64 v = sqlite3_column_int64(s, 2);
                if (v < INT_MIN || v > INT_MAX) {
                    log_.line("store: " + path_ + ": \"" + key + "\" holds " + std::to_string(v) +
                              ", too wide for an int; it reads as missing");
                    break;
                }
                values_[key] = static_cast<int>(v);
                break;
            }
            case kind_float:
                values_[key] = static_cast<float>(sqlite3_column_double(s, 2));
                break;
            case kind_string:
                values_[key] = text(s, 2);
                break;
            default:
                ++unknown;
        }
    });
    if (rc != SQLITE_OK) return failure(rc);
    if (!writable) return Opened::ok;
    std::uint32_t application_id = 0, user_version = 0;
    rc = each_row(db_, "PRAGMA application_id", reason, [&](sqlite3_stmt* s) {
        application_id = static_cast<std::uint32_t>(sqlite3_column_int(s, 0));
    });
    if (rc == SQLITE_OK)
        rc = each_row(db_, "PRAGMA user_version", reason, [&](sqlite3_stmt* s) {
            user_version = static_cast<std::uint32_t>(sqlite3_column_int(s, 0));
        });
    if (rc != SQLITE_OK) return failure(rc);
    identity_ =
        application_id == store_application_id && user_version != 0 ? user_version : new_identity();
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?)", -1,
                            &upsert_, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        return failure(rc);
    }
    // Rows a later version of the game may write; they stay in the file
    // untouched, since commits only replace the keys they write.
    if (unknown > 0)
        log_.line("store: " + path_ + ": ignored " + std::to_string(unknown) +
                  " entries of an unknown type");
    return Opened::ok;
}

bool SqliteStore::move_aside(std::string& reason, const std::string& then) {
    std::string aside = aside_path(path_, ".broken-");
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        reason += "; cannot move it to " + aside + ": " + ec.message();
        return false;
    }
    // A journal beside the damaged file may hold its latest frames, so it
    // goes aside with it; an empty one (opening made it) and the -shm index
    // say nothing and are dropped.
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string journal = path_ + suffix;
        if (fs::file_size(journal, ec) > 0 && !ec)
            fs::rename(journal, aside + suffix, ec);
        else
            fs::remove(journal, ec);
    }
    fs::remove(path_ + "-shm", ec);
    log_.line("store: " + path_ + " is damaged or not a store (" + reason + "); moved it to " +
              aside + " and " + then);
    return true;
}

void SqliteStore::commit() {
    if (pending_.empty()) return;
    if (read_only_) {
        pending_.clear();  // kept in values_ for the rest of the run; said once at opening
        return;
    }
    bool found_room = false;
    if (waiting_for_room_) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_try_ < retry_interval_) return;
        last_try_ = now;
        if (!reopen_with_room()) return;
        found_room = true;
        std::string problem = soundness_problem();
        if (!problem.empty()) {
            if (start_over(problem))
                log_.line("store: " + path_ + " has room again; saved this run's progress");
            return;
        }
    }
    if (!db_) {
        if (!warned_) log_.line("store: not saving, " + path_ + " could not be opened");
        warned_ = true;
        pending_.clear();
        return;
    }
    std::string error;
    bool damaged = false;
    if (write_pending(error, damaged)) {
        pending_.clear();
        warned_ = false;
        if (found_room) log_.line("store: " + path_ + " has room again; saved this run's progress");
        return;
    }
    // Damage that the check at opening did not see shows when a page is
    // written. Retrying would fail every frame and save nothing again, so
    // the file goes aside and everything this run knows goes into a new one.
    if (damaged && start_over(error)) return;
    // pending_ is kept: the next frame's commit carries these writes too.
    if (!warned_) log_.line("store: could not save to " + path_ + " (" + error + "); will retry");
    warned_ = true;
}

bool SqliteStore::start_over(const std::string& error) {
    std::string reason = error;
    close();
    std::map<std::string, StoreValue> known = values_;
    if (!move_aside(reason, "saving what this run knows in a new file")) return false;
    std::string why;
    if (open_file(why) != Opened::ok) {
        values_ = std::move(known);
        return false;
    }
    values_ = known;
    pending_ = std::move(known);
    bool damaged = false;
    if (!write_pending(why, damaged)) return false;
    pending_.clear();
    return true;
}

bool SqliteStore::write_pending(std::string& error, bool& damaged) {
    if (run(db_, "BEGIN IMMEDIATE", error) != SQLITE_OK) {
        damaged = is_damage(sqlite3_errcode(db_));
        return false;
    }
    // The header page first in every commit, so that each -wal begins with
    // the mark that shows it is this file's (wal_origin.h).
    const std::string mark[] = {
        "PRAGMA application_id = " +
            std::to_string(static_cast<std::int32_t>(store_application_id)),
        "PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(identity_))};
    bool written = run(db_, mark[0].c_str(), error) == SQLITE_OK &&
                   run(db_, mark[1].c_str(), error) == SQLITE_OK;
    for (const auto& [key, value] : pending_) {
        if (!written) break;
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        bind_value(upsert_, value);
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            damaged = is_damage(sqlite3_errcode(db_));
            written = false;
            break;
        }
    }
    sqlite3_reset(upsert_);
    if (written && run(db_, "COMMIT", error) == SQLITE_OK) return true;
    damaged = is_damage(sqlite3_errcode(db_));
    std::string ignored;
    if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK", ignored);
    return false;
}

void SqliteStore::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace lq
