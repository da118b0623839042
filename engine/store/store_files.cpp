/*
 * Answers questions about paths and disk space afresh on each call, folding a failed file check
 * into the plain result instead of reporting it.
 */
#include "engine/store/store_files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

namespace lq {
namespace fs = std::filesystem;

namespace {

std::string folder_of(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

constexpr unsigned long long room_needed = 1 << 20;

}  // namespace

std::string aside_path(const std::string& file, const std::string& label) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = file + label + stamp;
    std::string candidate = base;
    std::error_code ec;
    // With an error code passed, a failed check reads as a free name and ends the loop instead of
    // throwing.
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool cannot_write(const std::string& path) {
    return access(path.c_str(), W_OK) != 0 || access(folder_of(path).c_str(), W_OK) != 0;
}

bool disk_full(const std::string& path) {
    struct statvfs disk {};
    if (statvfs(folder_of(path).c_str(), &disk) != 0) return false;
    // Widening first guards the product against overflow; 255 free blocks of 4096 bytes make
    // 1044480, under 1048576, so full.
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < room_needed;
}

}  // namespace lq
