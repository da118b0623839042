#pragma once
// The store lives in the browser's lasting storage: its folder is an
// IndexedDB file system that the page mounts and fills before the game
// starts. SQLite writes to the copy in memory; after a frame whose commit
// changed the file, that copy is written back to IndexedDB, so a reload or
// a closed tab keeps what the frame saved. Writing back is asynchronous;
// a change while one is under way is written by another right after it.
#include <string>

namespace lq {

class StoreFlush {
  public:
    explicit StoreFlush(std::string store_file) : file_(std::move(store_file)) {}
    // Once a frame, before the next one runs: writes back if the last
    // frame's commit changed the file.
    void after_commit();

  private:
    std::string file_;
};

}  // namespace lq
