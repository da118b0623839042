/*
 * Checks saving a picture into an album folder, clearing old temporaries out of it, and naming a
 * picture by the time of its capture. The file tests work on a real disk: a TempFolder gives each
 * a folder of its own and removes it when it goes out of scope. They judge by what is then in the
 * folder as well as by the returned SavedPicture, which carries a path on success and a reason on
 * failure.
 */
#include "engine/platform/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "tests/engine/platform/run_game.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The iterator promises no order, so the names are sorted to compare as a list. Hidden files are
// listed too, which is how a leftover temporary would show.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PictureFile, TakesTheFirstFreeNameAndNeverReplacesAPicture) {
    testing::TempFolder album;
    std::string folder = album.file("Pictures/Lacquer");  // made on the way
    SavedPicture first = save_picture(folder, "shot", bytes("first"));
    SavedPicture second = save_picture(folder, "shot", bytes("second"));
    // This takes the number the next save would come to, so that save has to look at the folder
    // and go on to 4; counting its own saves would give 3.
    album.write("Pictures/Lacquer/shot-3.png", "someone else's");
    SavedPicture fourth = save_picture(folder, "shot", bytes("fourth"));

    ASSERT_TRUE(first.saved) << first.reason;
    ASSERT_TRUE(second.saved) << second.reason;
    ASSERT_TRUE(fourth.saved) << fourth.reason;
    EXPECT_EQ(first.path, folder + "/shot.png");
    EXPECT_EQ(second.path, folder + "/shot-2.png");
    EXPECT_EQ(fourth.path, folder + "/shot-4.png");
    EXPECT_EQ(album.read("Pictures/Lacquer/shot.png"), "first");
    EXPECT_EQ(album.read("Pictures/Lacquer/shot-2.png"), "second");
    EXPECT_EQ(album.read("Pictures/Lacquer/shot-3.png"), "someone else's");
    EXPECT_EQ(names_in(folder),
              (std::vector<std::string>{"shot-2.png", "shot-3.png", "shot-4.png", "shot.png"}))
        << "no temporary file is left behind";
}

TEST(PictureFile, AFolderThatCannotBeMadeIsNamedInTheReason) {
    testing::TempFolder album;
    // A plain file in the middle of the path stops the folder from being made for any user, root
    // included, which taking away permissions would not.
    album.write("taken", "a file where the folder should be");
    std::string folder = album.file("taken/Lacquer");
    SavedPicture saved = save_picture(folder, "shot", bytes("png"));
    EXPECT_FALSE(saved.saved);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.reason.find(folder), std::string::npos) << saved.reason;
}

// Saved pictures are read by photo viewers and other users' programs like
// any picture: the mode any new file gets under the player's umask.
TEST(PictureFile, APictureIsReadableAsOtherFilesAreUnderTheUmask) {
    for (mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        testing::TempFolder album;
        const mode_t before = umask(mask);
        SavedPicture saved = save_picture(album.path(), "shot", bytes("png"));
        // The umask belongs to the whole process. It is put back before the ASSERT below, which on
        // failure would leave the test with the mask still changed for those that follow.
        umask(before);
        ASSERT_TRUE(saved.saved) << saved.reason;
        struct stat st {};
        ASSERT_EQ(stat(saved.path.c_str(), &st), 0);
        // Mask 022 gives 0644, 027 gives 0640 and 077 gives 0600. A file left with the 0600 that
        // mkstemp gives would pass under the last mask only.
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    }
}

// A run killed between writing a picture and naming it leaves a hidden
// temporary as large as the picture. Those of this game's naming that no
// save can still be finishing go; anything else in the folder stays.
TEST(PictureFile, StaleTemporariesOfTheGamesOwnNamingAreRemoved) {
    testing::TempFolder album;
    // Both names are a dot, a picture's stem, a dot and six letters or digits, so only their age
    // sets them apart.
    const std::string stale = album.write(".Lacquer 2026-12-24 11-30-05.a1B2c3", "partial");
    const std::string fresh = album.write(".Lacquer 2026-12-24 11-30-09.Zz9yX8", "being written");
    const std::string kept[] = {
        album.write("Lacquer 2026-12-24 11-30-05.png", "a picture"),
        album.write(".Lacquer notes", "someone's hidden file"),
        album.write(".other 2026-12-24 11-30-05.a1B2c3", "another program's"),
        album.write(".Lacquer 2026-12-24 11-30-05.a1B2c3.png", "not a temporary"),
    };
    // Two hours back is old enough to be stale, while the fresh file keeps the time it was just
    // written. The kept files are aged as well, so that nothing but their names can spare them.
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(stale, long_ago);
    for (const std::string& file : kept) fs::last_write_time(file, long_ago);

    remove_stale_temporaries(album.path());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    for (const std::string& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// The captures are 61 seconds apart, so minute and second both change: 46-40 becomes 47-41. The
// stem spelled out at the end is the first time in UTC, and only its length is compared, so a stem
// in local time passes too.
TEST(PictureFile, StemsSortByTheTimeOfTheCapture) {
    std::string a = picture_stem(1'000'000'000), b = picture_stem(1'000'000'061);
    EXPECT_EQ(a.rfind("Lacquer ", 0), 0u) << a;
    EXPECT_LT(a, b);
    EXPECT_EQ(a.size(), std::string("Lacquer 2001-09-09 01-46-40").size());
}

}  // namespace
}  // namespace lq
