/*
 * Checks how the game picks its folders for data, for the photo album and for its assets from
 * environment variables, a user-dirs file and the command line. The tests leave the process's own
 * environment alone: env_of wraps a map as the lookup the path functions are handed, so each case
 * states the variables it wants seen. Where the answer depends on what is on disk, a test makes
 * real folders under the system's temporary directory and removes them at its end.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace lq {
namespace {

// The lambda keeps its own copy of the map, and the returned pointers are good only while that
// copy lives. A name that is not in the map gives nullptr, as getenv does for an unset variable,
// while a name mapped to "" gives an empty string, so a case can tell the two apart.
EnvLookup env_of(const std::map<std::string, std::string>& vars) {
    return [vars](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST(Paths, DataFolderFollowsXdgDataHome) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* data_dir;
    };
    // An empty XDG_DATA_HOME counts as unset, so the third case expects the same folder under HOME
    // as the first.
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/lacquer"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}}, "/data/lacquer"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}}, "/home/ann/.local/share/lacquer"},
        // The XDG rules say a relative value is to be ignored.
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}}, "/home/ann/.local/share/lacquer"},
    };
    for (const Case& c : cases) EXPECT_EQ(default_data_dir(env_of(c.env)), c.data_dir);
}

TEST(Paths, PicturesFolderComesFromUserDirs) {
    struct Case {
        const char* text;
        const char* pictures;
    };
    // A later line wins, so A then B gives B. Blanks around a line and a carriage return at its
    // end do no harm, and $HOME becomes the second argument. A value that is relative, unquoted or
    // commented out gives an empty string.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/photos\"  \r\n",
         "/srv/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ann/B"},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", ""},
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", ""},
        {"#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictures_dir_from_user_dirs(c.text, "/home/ann"), c.pictures) << c.text;
}

TEST(Paths, AlbumIsALacquerFolderInThePicturesFolder) {
    std::string config = (std::filesystem::temp_directory_path() / "lacquer-paths-config").string();
    std::filesystem::create_directories(config);
    auto env = env_of({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", config}});
    // A run that stopped early may have left this file behind, and the first expectation needs it
    // gone to get the fallback to Pictures under HOME.
    std::filesystem::remove(config + "/user-dirs.dirs");
    EXPECT_EQ(default_album_dir(env), "/home/ann/Pictures/Lacquer");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the next call reads it. That call uses the same env, so an answer remembered from the
    // first would fail.
    std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(default_album_dir(env), "/home/ann/Fotos/Lacquer");
    std::filesystem::remove_all(config);
}

TEST(Paths, CommandLineFoldersWinOverTheDefaults) {
    // With a config folder that is not there, no user-dirs file is found and the default album is
    // the one under HOME.
    auto env = env_of({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/nonexistent"}});
    Paths given = resolve_paths("/tmp/d", "/tmp/p", env);
    EXPECT_EQ(given.data_dir, "/tmp/d");
    EXPECT_EQ(given.album_dir, "/tmp/p");
    EXPECT_EQ(given.store_file(), "/tmp/d/store.sqlite3");
    // An empty string means that the folder was not given.
    Paths defaults = resolve_paths("", "", env);
    EXPECT_EQ(defaults.data_dir, "/home/ann/.local/share/lacquer");
    EXPECT_EQ(defaults.album_dir, "/home/ann/Pictures/Lacquer");
}

TEST(Paths, AssetFoldersAreAnInstalledCopysOrTheBuildsAndTheEnvironmentMovesThem) {
    namespace fs = std::filesystem;
    const fs::path installed = fs::temp_directory_path() / "lacquer-paths-test-installed";
    const fs::path empty = fs::temp_directory_path() / "lacquer-paths-test-empty";
    fs::create_directories(installed / "scenes");
    fs::create_directories(empty);
    // What lies under scenes is the only difference between the two folders, and so what tells an
    // installed copy from a folder that merely exists.
    std::ofstream(installed / "scenes" / "build.json") << "[]";
    const std::string build_src = LACQUER_ASSET_DIR, build_out = LACQUER_BUILT_ASSET_DIR;
    const std::map<std::string, std::string> moved = {{"LACQUER_ASSETS", "/a"},
                                                      {"LACQUER_BUILT_ASSETS", "/b"}};
    struct Case {
        std::map<std::string, std::string> env;
        std::string installed, source, built;
        const char* why;
    };
    const Case cases[] = {
        {{}, "", build_src, build_out, "not installed: the build's folders"},
        {{}, empty.string(), build_src, build_out, "a folder beside the program without a game"},
        {{}, installed.string(), installed.string(), installed.string(), "an installed copy"},
        {moved, installed.string(), "/a", "/b", "the environment wins over the installed copy"},
        {moved, "", "/a", "/b", "the environment wins over the build"},
        {{{"LACQUER_BUILT_ASSETS", "/b"}},
         installed.string(),
         installed.string(),
         "/b",
         "each folder moves on its own"},
    };
    // EXPECT lets a failing case go on to the next ones and to the removal of the folders below,
    // where ASSERT would leave the test at once.
    for (const Case& c : cases) {
        AssetDirs dirs = resolve_asset_dirs(env_of(c.env), c.installed);
        EXPECT_EQ(dirs.source, c.source) << c.why;
        EXPECT_EQ(dirs.built, c.built) << c.why;
    }
    fs::remove_all(installed);
    fs::remove_all(empty);
}

}  // namespace
}  // namespace lq
