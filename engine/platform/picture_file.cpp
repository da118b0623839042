#include "engine/platform/picture_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

namespace lq {
namespace {

namespace fs = std::filesystem;

std::string errno_text(int error) {
    return std::strerror(error);
}

// The hidden temporary of a picture: "." + stem + "." + six letters or
// digits, as mkstemp names them (older versions of the game used it).
constexpr std::size_t temporary_suffix = 6;
const std::string stem_prefix = "Lacquer ";
constexpr const char* temporary_letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Like mkstemp, but the file gets the mode any new file gets under the
// player's umask (mkstemp's is 0600, which hides pictures from viewers that
// run as another user).
int create_temporary(const std::string& folder, const std::string& stem, std::string& path) {
    static thread_local std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<int> letter(0, 61);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "/." + stem + ".";
        for (std::size_t i = 0; i < temporary_suffix; ++i) path += temporary_letters[letter(draw)];
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes all of png to a new hidden file in folder; its path, or "" with why not.
std::string write_temporary(const std::string& folder, const std::string& stem,
                            const std::vector<std::uint8_t>& png, std::string& reason) {
    std::string path;
    int fd = create_temporary(folder, stem, path);
    if (fd < 0) {
        reason = "cannot save a picture in " + folder + ": " + errno_text(errno);
        return "";
    }
    std::size_t done = 0;
    while (done < png.size()) {
        ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = "cannot write " + path + ": " + errno_text(n < 0 ? errno : ENOSPC);
            ::close(fd);
            ::unlink(path.c_str());
            return "";
        }
        done += static_cast<std::size_t>(n);
    }
    // The picture is on the disk before it gets a name, so a name always
    // means a whole picture; a full disk can also first show up here.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        reason = "cannot write " + path + ": " + errno_text(errno);
        ::unlink(path.c_str());
        return "";
    }
    return path;
}

// Gives the temporary file the name, unless something already has it.
// A hard link fails when the name is taken, where a rename would replace;
// folders that cannot link (some removable-card file systems, a web page's
// file system, which says "too many links") fall back to a check and a
// rename, which only another program writing the same name in the same
// instant could defeat.
enum class Naming { done, taken, failed };
Naming take_name(const std::string& temporary, const std::string& name, std::string& reason) {
    std::error_code ec;
    fs::create_hard_link(temporary, name, ec);
    if (!ec) {
        fs::remove(temporary, ec);
        return Naming::done;
    }
    if (ec == std::errc::file_exists) return Naming::taken;
    if (ec != std::errc::operation_not_permitted && ec != std::errc::operation_not_supported &&
        ec != std::errc::function_not_supported && ec != std::errc::too_many_links) {
        reason = "cannot name the picture " + name + ": " + ec.message();
        return Naming::failed;
    }
    if (fs::exists(name, ec)) return Naming::taken;
    fs::rename(temporary, name, ec);
    if (!ec) return Naming::done;
    reason = "cannot name the picture " + name + ": " + ec.message();
    return Naming::failed;
}

}  // namespace

bool album_folder_ready(const std::string& folder, std::string& why) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) return true;
    why = "cannot make the album folder " + folder + ": " + ec.message();
    return false;
}

SavedPicture save_picture(const std::string& folder, const std::string& stem,
                          const std::vector<std::uint8_t>& png) {
    SavedPicture result;
    std::error_code ec;
    if (!album_folder_ready(folder, result.reason)) return result;
    std::string temporary = write_temporary(folder, stem, png, result.reason);
    if (temporary.empty()) return result;
    for (int n = 1;; ++n) {
        std::string name = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        Naming naming = take_name(temporary, name, result.reason);
        if (naming == Naming::taken) continue;
        if (naming == Naming::failed) {
            fs::remove(temporary, ec);
            return result;
        }
        result.saved = true;
        result.path = name;
        return result;
    }
}

void remove_stale_temporaries(const std::string& folder) {
    // A save names its temporary within moments; one this old was left.
    const auto stale_before = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    const std::size_t stem_size = picture_stem(0).size();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t dot = 1 + stem_size;
        bool ours = name.size() == dot + 1 + temporary_suffix &&
                    name.compare(0, 1 + stem_prefix.size(), "." + stem_prefix) == 0 &&
                    name[dot] == '.' &&
                    name.find_first_not_of(temporary_letters, dot + 1) == std::string::npos;
        std::error_code file_ec;
        if (ours && it->is_regular_file(file_ec) && it->last_write_time(file_ec) < stale_before &&
            !file_ec)
            fs::remove(it->path(), file_ec);
    }
}

std::string picture_stem(long long unix_seconds) {
    std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
    return stem_prefix + text;
}

}  // namespace lq
