/*
 * Checks the search for a program in a colon-separated list of folders, using real files because
 * the answer depends on file type and permissions.
 */
#include "engine/platform/program_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// The process id in the root's name keeps test runs going on at the same time apart. root is
// declared first because the other paths are built from it.
struct Folders {
    fs::path root = fs::temp_directory_path() / ("program_path_" + std::to_string(::getpid()));
    fs::path with = root / "with";
    fs::path without = root / "without";
    fs::path not_runnable = root / "not_runnable";

    Folders() {
        for (const fs::path& p : {with, without, not_runnable, without / "opener"})
            fs::create_directories(p);
        std::ofstream(with / "opener") << "#!/bin/sh\n";
        std::ofstream(not_runnable / "opener") << "#!/bin/sh\n";
        // The modes are set explicitly, as those of a new file depend on the umask.
        chmod((with / "opener").c_str(), 0755);
        chmod((not_runnable / "opener").c_str(), 0644);
    }
    ~Folders() { fs::remove_all(root); }
};

TEST(ProgramOnPath, FindsOnlyAnExecutableFileOfThatName) {
    Folders f;
    struct Case {
        std::string program, path;
        bool found;
    };
    // A folder usually has its execute bits set too, so permission alone would wrongly accept the
    // one named opener.
    const Case cases[] = {
        {"opener", f.with.string(), true},
        {"opener", f.without.string() + ":" + f.with.string(), true},
        {"opener", f.without.string(), false},  // a folder of that name
        {"opener", f.not_runnable.string(), false},
        {"opener", "", false},
        {"other", f.with.string(), false},
        {"with/opener", f.root.string(), false},  // names, not paths
        {"", f.with.string(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lq::program_on_path(c.program, c.path), c.found) << c.program << " in " << c.path;
}

}  // namespace
