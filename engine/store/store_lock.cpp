#include "engine/store/store_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#ifndef __EMSCRIPTEN__
#include <sys/file.h>
#endif

namespace lq {

// The web build has one tab's folder to itself: nothing to lock.
#ifdef __EMSCRIPTEN__
StoreLock::StoreLock(const std::string&) {}
StoreLock::~StoreLock() {}
#else
StoreLock::StoreLock(const std::string& store_path) {
    const std::string file = store_path + ".lock";
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file made by another user can still be locked for reading.
    if (fd_ < 0) fd_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    held_elsewhere_ = errno == EWOULDBLOCK;
    close(fd_);
    fd_ = -1;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) close(fd_);
}
#endif

}  // namespace lq
