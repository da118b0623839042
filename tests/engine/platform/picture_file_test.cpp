/*
 * Saves pictures into temporary folders and checks the names they get, that files already present
 * survive, and that a failure comes back as a reason. Plain text stands in for image data, since
 * save_picture writes the bytes as given.
 */
#include "engine/platform/picture_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/platform/run_game.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    // A directory is listed in no particular order, so the names are sorted before comparison. The
    // hyphen sorts before the dot, which puts shot.png last.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PictureFile, TakesTheFirstFreeNameAndNeverReplacesAPicture) {
    testing::TempFolder album;
    std::string folder = album.file("Pictures/Lacquer");  // made on the way
    SavedPicture first = save_picture(folder, "shot", bytes("first"));
    SavedPicture second = save_picture(folder, "shot", bytes("second"));
    // Takes the third name from outside, so the next save has to step over it and settle on
    // shot-4.png.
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
    // A plain file sits where a parent folder is needed, so creating the folder below it must
    // fail.
    album.write("taken", "a file where the folder should be");
    std::string folder = album.file("taken/Lacquer");
    SavedPicture saved = save_picture(folder, "shot", bytes("png"));
    EXPECT_FALSE(saved.saved);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.reason.find(folder), std::string::npos) << saved.reason;
}

TEST(PictureFile, StemsSortByTheTimeOfTheCapture) {
    // The captures are 61 seconds apart, so both the minute and the second differ. Only the
    // prefix, the order and the length are checked, not the clock reading itself.
    std::string a = picture_stem(1'000'000'000), b = picture_stem(1'000'000'061);
    EXPECT_EQ(a.rfind("Lacquer ", 0), 0u) << a;
    EXPECT_LT(a, b);
    EXPECT_EQ(a.size(), std::string("Lacquer 2001-09-09 01-46-40").size());
}

}  // namespace
}  // namespace lq
