/*
 * Judges from raw bytes, without opening SQLite, whether the log beside a store came from another
 * database. It reads the store's header, then the log's header and first frame, and proves that
 * frame by its salts and running checksum. Only then does it compare the page inside with the
 * store's header. Whatever is missing, short or fails a check gives false.
 */
#include "engine/store/wal_origin.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace lq {
namespace {

// Offsets in SQLite's file formats (sqlite.org/fileformat.html).
constexpr std::size_t db_header_size = 100;
constexpr std::size_t page_size_at = 16;
constexpr std::size_t user_version_at = 60;
constexpr std::size_t application_id_at = 68;
constexpr std::size_t wal_header_size = 32;
constexpr std::size_t frame_header_size = 24;
constexpr std::uint32_t wal_magic = 0x377f0682;  // | 1: checksums big-endian

std::uint32_t big_endian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t little_endian(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

std::vector<unsigned char> first_bytes(const std::string& file, std::size_t n) {
    std::vector<unsigned char> bytes(n);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
    // A short read fails the stream, so callers get all n bytes or none and need only test for
    // empty.
    bytes.resize(in ? n : 0);
    return bytes;
}

// The log's running checksum over `n` bytes (a multiple of 8).
struct Checksum {
    bool big = false;
    std::uint32_t s0 = 0, s1 = 0;
    void add(const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            s0 += (big ? big_endian(p + i) : little_endian(p + i)) + s1;
            s1 += (big ? big_endian(p + i + 4) : little_endian(p + i + 4)) + s0;
        }
    }
    bool matches(const unsigned char* stored) const {
        return big_endian(stored) == s0 && big_endian(stored + 4) == s1;
    }
};

}  // namespace

bool wal_is_foreign(const std::string& path) {
    const std::vector<unsigned char> db = first_bytes(path, db_header_size);
    if (db.empty() || big_endian(&db[application_id_at]) != store_application_id) return false;
    std::uint32_t page_size = std::uint32_t(db[page_size_at]) << 8 | db[page_size_at + 1];
    // The field has 16 bits, so 65536 is stored as 1.
    if (page_size == 1) page_size = 65536;

    std::vector<unsigned char> wal = first_bytes(path + "-wal", wal_header_size);
    if (wal.empty() || (big_endian(&wal[0]) | 1) != (wal_magic | 1)) return false;
    const std::uint32_t wal_page_size = big_endian(&wal[8]);
    // This size is not yet verified: the upper bound limits the read below, the lower one keeps
    // the header fields inside the page.
    if (wal_page_size < 512 || wal_page_size > 65536) return false;
    wal = first_bytes(path + "-wal", wal_header_size + frame_header_size + wal_page_size);
    if (wal.empty()) return false;

    // What SQLite would not replay is no one's progress.
    Checksum sum{(big_endian(&wal[0]) & 1) != 0};
    // The sum covers the 24 bytes before the stored checksum and then runs on into the frame, so
    // the calls to add() must follow file order.
    sum.add(&wal[0], 24);
    if (!sum.matches(&wal[24])) return false;
    const unsigned char* frame = &wal[wal_header_size];
    const unsigned char* page = frame + frame_header_size;
    bool same_salts = std::equal(frame + 8, frame + 16, &wal[16]);
    // Only the frame header's first 8 bytes are summed; its salts are compared directly instead,
    // since frames left from an earlier round of the log carry old ones.
    sum.add(frame, 8);
    sum.add(page, wal_page_size);
    if (!same_salts || !sum.matches(frame + 16)) return false;

    return wal_page_size != page_size || big_endian(frame) != 1 ||
           big_endian(page + application_id_at) != store_application_id ||
           big_endian(page + user_version_at) != big_endian(&db[user_version_at]);
}

}  // namespace lq
