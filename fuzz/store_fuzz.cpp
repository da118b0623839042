// libFuzzer target: any bytes found where the store file and its -wal log
// should be open as a store (what they hold, or empty with the file set
// aside), take writes and commit them, and reopen with every one of those
// writes; never a crash. The input is the main file's length (4 bytes, little
// endian, cut to what is there), the main file, then the -wal file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "fuzz/fuzz_folder.h"

namespace {

const std::map<std::string, lq::StoreValue>& writes() {
    static const std::map<std::string, lq::StoreValue> values = {
        {"consent", 1}, {"nail", std::string("red")}, {"volume", 0.5f},
        {"Stars", 40},  {"Level0_Hand", 2},           {"", std::string("an empty key")},
    };
    return values;
}

void write_all(lq::Store& store) {
    for (const auto& [key, value] : writes()) {
        if (const int* i = std::get_if<int>(&value)) store.set_int(key, *i);
        if (const float* f = std::get_if<float>(&value)) store.set_float(key, *f);
        if (const std::string* s = std::get_if<std::string>(&value)) store.set_string(key, *s);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = lq::fuzz::fresh_folder("store");
    const std::string path = (folder / "store.sqlite3").string();
    std::size_t main_size = 0;
    for (std::size_t i = 0; i < 4 && i < size; ++i) main_size |= std::size_t(data[i]) << (8 * i);
    const std::size_t rest = size > 4 ? size - 4 : 0;
    if (main_size > rest) main_size = rest;
    lq::fuzz::write_file(path, data + (size - rest), main_size);
    if (rest > main_size)
        lq::fuzz::write_file(path + "-wal", data + (size - rest) + main_size, rest - main_size);

    lq::Log log;
    log.set_echo(false);
    bool written_to_disk = false;
    {
        lq::SqliteStore store(path, log);
        for (const auto& [key, value] : store.values()) (void)store.has(key);
        write_all(store);
        store.commit();
        written_to_disk = store.on_disk();
        for (const auto& [key, value] : writes())
            if (!(store.values().at(key) == value)) __builtin_trap();
    }
    {
        lq::SqliteStore reopened(path, log);
        if (written_to_disk && !reopened.on_disk()) __builtin_trap();
        if (reopened.on_disk())
            for (const auto& [key, value] : writes()) {
                auto it = reopened.values().find(key);
                if (it == reopened.values().end() || !(it->second == value)) __builtin_trap();
            }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
