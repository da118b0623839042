#pragma once
// SQLite replays any valid -wal file it finds beside a database, whichever
// database wrote it. To tell its own log from a stray one, the store marks
// its file: the header's application_id says "a Lacquer store" and its
// user_version holds a number drawn when the file was made. Every commit
// writes that header page again, and SQLite writes a commit's pages in
// order, so every log the store writes begins with its header page.
#include <cstdint>
#include <string>

namespace lq {

// "LQst" in the header.
constexpr std::uint32_t store_application_id = 0x4c517374;

// True when the -wal beside the store at `path` holds a valid commit that
// the store did not write: its first page is not the store's header, or is
// the header of another store. False when there is no such log, when the log
// holds nothing SQLite would replay, and when the store file carries no
// mark yet (a store from before the mark, or a file SQLite will judge).
bool wal_is_foreign(const std::string& path);

}  // namespace lq
