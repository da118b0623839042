/*
 * Stands between SQLite and its default file system by registering a changed copy of it. Opening a
 * file places a small header before the real file's handle and installs a table of methods that
 * find the real handle behind the header and forward to it. Those methods share the disk's full
 * flag and sync count through the header, so filling or emptying acts at once on files already
 * open. Make the object before opening a database, and close every connection before it goes,
 * since open files point into it.
 */
#pragma once
// A disk that fills up and is emptied again, as SQLite sees it: while one
// of these lives it is SQLite's default file system, passing everything to
// the real one, except that while it is full every write, growth of a file
// and new shared-memory index fails with SQLITE_FULL, as on a full disk.
// It counts the waits for the disk (syncs) asked of it, full or not.
#include <sqlite3.h>

namespace lq {

class FullDisk {
  public:
    FullDisk() {
        // A null name asks for the current default, so this must come before registering, or the
        // search could find this object itself.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "lacquer-full-disk";
        // SQLite allocates this many bytes for each file, so it must cover the header and the real
        // handle after it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDisk::open;
        // The 1 makes it the default, so databases opened without naming a file system use it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite holds the address of vfs_ and open files hold that of the disk, so a copy would not
    // be the one in use.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill() { full_ = true; }
    void empty() { full_ = false; }
    int syncs() const { return syncs_; }

  private:
    // The real file follows this header in the memory SQLite gives.
    struct File {
        // Must stay the first member: SQLite passes a pointer to it, which of() casts back to the
        // whole header.
        sqlite3_file base;
        FullDisk* disk;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return of(f)->real(); }
    static bool full(sqlite3_file* f) { return of(f)->disk->full_; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* out) {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        File* file = of(f);
        file->disk = disk;
        // SQLite closes a file after a failed open if its methods are set, so they stay null until
        // the real open has succeeded.
        file->base.pMethods = nullptr;
        // The real open gets its own vfs and not this one, whose pAppData now points at the disk.
        int rc = disk->real_->xOpen(disk->real_, name, file->real(), flags, out);
        if (rc == SQLITE_OK) {
            // One table serves all open files. That works because each forwarder looks up the real
            // methods through its own file's handle.
            disk->methods_ = *file->real()->pMethods;
            disk->methods_.xClose = &FullDisk::close;
            disk->methods_.xRead = &FullDisk::read;
            disk->methods_.xWrite = &FullDisk::write;
            disk->methods_.xTruncate = &FullDisk::truncate;
            disk->methods_.xSync = &FullDisk::sync;
            disk->methods_.xFileSize = &FullDisk::file_size;
            disk->methods_.xLock = &FullDisk::lock;
            disk->methods_.xUnlock = &FullDisk::unlock;
            disk->methods_.xCheckReservedLock = &FullDisk::check_reserved;
            disk->methods_.xFileControl = &FullDisk::file_control;
            disk->methods_.xSectorSize = &FullDisk::sector_size;
            disk->methods_.xDeviceCharacteristics = &FullDisk::device;
            disk->methods_.xShmMap = &FullDisk::shm_map;
            disk->methods_.xShmLock = &FullDisk::shm_lock;
            disk->methods_.xShmBarrier = &FullDisk::shm_barrier;
            disk->methods_.xShmUnmap = &FullDisk::shm_unmap;
            // Version 3 would let SQLite call xFetch and xUnfetch, still copied from the real
            // table, with this header in place of the real handle.
            disk->methods_.iVersion = 2;  // no memory-mapped pages to hand out
            file->base.pMethods = &disk->methods_;
        }
        return rc;
    }
    static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    static int read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
        return real(f)->pMethods->xRead(real(f), out, n, at);
    }
    static int write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
        // A refused write passes nothing on, so the file keeps its old contents.
        return full(f) ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), in, n, at);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file* f, int flags) {
        // Counted before the real call, so a sync that fails counts too.
        ++of(f)->disk->syncs_;
        return real(f)->pMethods->xSync(real(f), flags);
    }
    static int file_size(sqlite3_file* f, sqlite3_int64* size) {
        return real(f)->pMethods->xFileSize(real(f), size);
    }
    static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) {
        return real(f)->pMethods->xUnlock(real(f), level);
    }
    static int check_reserved(sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int file_control(sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    }
    static int sector_size(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int device(sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    }
    static int shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        // Without extend, SQLite only asks for a region that already exists, so an index made
        // earlier can still be mapped while the disk is full.
        if (full(f) && extend) return SQLITE_FULL;
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    }
    static int shm_lock(sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void shm_barrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int shm_unmap(sqlite3_file* f, int remove) {
        return real(f)->pMethods->xShmUnmap(real(f), remove);
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    bool full_ = false;
    int syncs_ = 0;
};

}  // namespace lq
