// libFuzzer target: any bytes found where the store file should be open as
// a store (what it holds, or empty with the file set aside), take writes
// and commit them, and reopen with those writes; never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the system offers it: every commit syncs the file.
    static const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("lacquer-store-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "store.sqlite3").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    lq::Log log;
    log.set_echo(false);
    {
        lq::SqliteStore store(path, log);
        for (const auto& [key, value] : store.values()) (void)store.has(key);
        store.set_int("consent", 1);
        store.set_string("nail", "red");
        store.commit();
    }
    {
        lq::SqliteStore reopened(path, log);
        if (reopened.on_disk() && reopened.get_int("consent") != 1) __builtin_trap();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
