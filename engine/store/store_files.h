#pragma once
// What the store asks of the files and the folder around it: a name to set
// a file aside under, and whether the folder can take writes at all.
#include <string>

namespace lq {

// <file><label>YYYYMMDD-HHMMSS, with -2, -3... when that is taken, so that a
// file set aside earlier is never overwritten.
std::string aside_path(const std::string& file, const std::string& label);

// The file or its folder may not be written by this run (a read-only mount,
// a folder of another user). A file that is merely busy can be written.
bool cannot_write(const std::string& path);

// The disk holding the file has (next to) no room left: less than a -wal
// index and a few pages of log need.
bool disk_full(const std::string& path);

}  // namespace lq
