#pragma once
// Holds a store for one run of the game, so that a second copy started on
// the same data folder knows not to write it: two copies each finishing a
// level would both read the same total of stars, and the later commit would
// drop the other's. The lock is an flock() on "<store>.lock", which the
// system lets go when the process ends, however it ends. The file itself is
// never removed: removing it would let a third copy lock a new file while
// the first still holds the old one.
#include <string>

namespace lq {

class StoreLock {
  public:
    explicit StoreLock(const std::string& store_path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Another copy of the game holds the store. A lock that could not be
    // taken for any other reason (a folder that cannot be written, a file
    // system without locks) is not this: what happens to the store then is
    // for opening it to find out.
    bool held_elsewhere() const { return held_elsewhere_; }

  private:
    int fd_ = -1;
    bool held_elsewhere_ = false;
};

}  // namespace lq
