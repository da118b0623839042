/*
 * Writes small build tables into a fresh temporary folder and loads them one by one. Each bad
 * table must be refused with a single log line that holds both its path and the reason. The good
 * table, loaded last, must give back a scene's path and the fallback.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace lq {
namespace {

// A build table that is not a readable list, or names a fallback that is no
// scene of it, says so, naming the file, and
// leaves the game to refuse to start; it never throws out of the game.
TEST(SceneManager, ABuildTableThatIsAFolderOrNotAListIsRefusedNamingTheFile) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lacquer-build-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, so the path may be taken from
    // pattern only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directory(folder / "folder.json");
    std::ofstream(folder / "number.json") << "3";
    std::ofstream(folder / "good.json") << R"({"scenes": ["a.json", null], "fallback": 0})";
    // Index 1 is past the end of this list of one. In empty.json the same index is within the list
    // but falls on a null, and both are refused alike.
    std::ofstream(folder / "far.json") << R"({"scenes": ["a.json"], "fallback": 1})";
    std::ofstream(folder / "empty.json") << R"({"scenes": ["a.json", null], "fallback": 1})";
    std::ofstream(folder / "named.json") << R"({"scenes": ["a.json"], "fallback": "a.json"})";
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"folder.json", "is not a file"},
        {"number.json", "expected {\"scenes\": [file names]}"},
        {"missing.json", "cannot read build table"},
        {"far.json", "fallback is not the build index of a scene"},
        {"empty.json", "fallback is not the build index of a scene"},
        {"named.json", "fallback is not the build index of a scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new log for each row, so that the count of one line below is this load's alone.
        Log log;
        log.set_echo(false);
        SceneManager scenes;
        const std::string file = (folder / c.file).string();
        EXPECT_FALSE(scenes.load_build_table(file, log));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
    }
    Log log;
    SceneManager scenes;
    EXPECT_TRUE(scenes.load_build_table((folder / "good.json").string(), log));
    // Scene names in a table are taken relative to the folder that the table is in.
    EXPECT_EQ(scenes.path_of(0), (folder / "a.json").string());
    EXPECT_EQ(scenes.fallback(), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lq
