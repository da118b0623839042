// The album's listing and its thumbnails, on a folder as a player's may be:
// pictures of several captures (two in one second), a damaged picture, a
// file of another program, the album's hidden temporaries and thumbnails.
#include "engine/platform/album_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/album_thumbnails.h"
#include "tests/engine/platform/run_game.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// Every byte takes the shade, alpha included, so averaging a flat picture cannot change its
// values. The tests rely on this: reading rgba[0] of a thumbnail tells which picture it came from.
Image flat(int width, int height, std::uint8_t shade) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, shade);
    return image;
}

// Each test gets a fresh folder and a fresh log, so a line found in the log can only come from
// that test's own calls.
class AlbumFolder : public ::testing::Test {
  protected:
    AlbumFolder() { log.set_echo(false); }
    // Pictures are written in shade 200, which later tests look for in thumbnails made from them.
    // The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    std::string picture(const std::string& name, int width = 64, int height = 36) {
        EXPECT_TRUE(write_png(flat(width, height, 200), folder.file(name)));
        return folder.file(name);
    }
    // Reads the folder anew at each call, so it sees deletions, and it also adds to the log
    // whatever the listing has to say.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const AlbumPicture& p : list_album(folder.path(), log))
            names.push_back(fs::path(p.path).filename().string());
        return names;
    }

    testing::TempFolder folder;
    Log log;
};

TEST_F(AlbumFolder, ListsThePicturesNewestFirstWithSameSecondCapturesInOrder) {
    picture("Lacquer 2026-12-24 11-30-05.png");
    picture("Lacquer 2027-01-02 09-00-00.png");
    picture("Lacquer 2026-12-24 11-30-05-2.png");
    // Compared as plain text, "-10" would sort before "-2", and the name without a number after
    // both. The expected order needs the suffix read as a number, with the bare name as the
    // earliest capture of its second.
    picture("Lacquer 2026-12-24 11-30-05-10.png");
    EXPECT_EQ(listed(),
              (std::vector<std::string>{
                  "Lacquer 2027-01-02 09-00-00.png", "Lacquer 2026-12-24 11-30-05-10.png",
                  "Lacquer 2026-12-24 11-30-05-2.png", "Lacquer 2026-12-24 11-30-05.png"}));
}

TEST_F(AlbumFolder, SkipsDamagedAndForeignFilesWithALineNamingEach) {
    picture("Lacquer 2026-12-24 11-30-05.png");
    folder.write("Lacquer 2026-12-25 08-00-00.png", "not a picture at all");
    // The name fits and the eight bytes are a PNG's signature, but no header follows, so a check
    // of the signature alone would let this one through.
    folder.write("Lacquer 2026-12-26 08-00-00.png", std::string("\x89PNG\r\n\x1a\n", 8));
    // A sound PNG, so only its name can rule it out.
    picture("holiday.png");
    folder.write("notes.txt", "shopping");
    picture("Lacquer 2026-12-24 11-30-05-1.png");  // save_picture never names a first "-1"
    folder.write(".Lacquer 2026-12-24 11-30-05.a1B2c3", "a partial save");
    // A folder can carry a picture's name too; it must stay out of the list.
    fs::create_directory(folder.file("Lacquer 2026-12-27 08-00-00.png"));

    // The listing has to run before the log is searched, since it writes the lines looked for
    // below.
    EXPECT_EQ(listed(), std::vector<std::string>{"Lacquer 2026-12-24 11-30-05.png"});
    for (const char* skipped :
         {"Lacquer 2026-12-25 08-00-00.png is damaged",
          "Lacquer 2026-12-26 08-00-00.png is damaged",
          "holiday.png is not one of the album's pictures",
          "notes.txt is not one of the album's pictures",
          "Lacquer 2026-12-24 11-30-05-1.png is not one of the album's pictures"})
        EXPECT_TRUE(log.contains(skipped)) << skipped;
    EXPECT_FALSE(log.contains(".Lacquer")) << "hidden files are not the player's";
}

TEST_F(AlbumFolder, AMissingFolderIsAnEmptyAlbumWithoutComplaint) {
    EXPECT_TRUE(list_album(folder.file("never made"), log).empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AlbumFolder, DeletingTakesThePictureAndItsThumbnail) {
    picture("Lacquer 2026-12-24 11-30-05.png");
    AlbumPicture shown = list_album(folder.path(), log).at(0);
    {
        // The inner scope ends the thumbnail maker before the deletion, so it is no longer at work
        // on the files being removed.
        AlbumThumbnails thumbnails;
        thumbnails.request(shown);
        thumbnails.wait_idle();
    }
    // Without this, the later check that the thumbnail is gone would also pass if none had ever
    // been made.
    ASSERT_TRUE(fs::exists(shown.thumbnail));
    std::string why;
    EXPECT_TRUE(delete_album_picture(shown, why)) << why;
    EXPECT_FALSE(fs::exists(shown.path));
    EXPECT_FALSE(fs::exists(shown.thumbnail));
    EXPECT_TRUE(listed().empty());

    // The picture is already gone, so a second deletion must fail and name its path in the reason.
    EXPECT_FALSE(delete_album_picture(shown, why));
    EXPECT_NE(why.find(shown.path), std::string::npos) << why;
}

TEST_F(AlbumFolder, ThumbnailsAreMadeOnceKeepingTheShapeAndKeptBesideThePictures) {
    picture("Lacquer 2026-12-24 11-30-05.png", 512, 288);
    AlbumPicture shown = list_album(folder.path(), log).at(0);
    // With a limit of 256, the longer side goes from 512 to 256 and the other is halved with it,
    // from 288 to 144.
    AlbumThumbnails thumbnails(256);
    thumbnails.request(shown);
    thumbnails.wait_idle();
    std::vector<AlbumThumbnails::Done> done = thumbnails.take_done();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].path, shown.path);
    EXPECT_EQ(done[0].image.width, 256);
    EXPECT_EQ(done[0].image.height, 144);
    EXPECT_EQ(done[0].image.rgba[0], 200);
    EXPECT_EQ(fs::path(shown.thumbnail).parent_path(), folder.file(".thumbnails"));
    // Both rewrites of the thumbnail below are set back to this time, so only the file's contents
    // differ from the one first made.
    const auto made = fs::last_write_time(shown.thumbnail);

    // Asked again (the album opened again), the kept file serves: a mark
    // painted into it shows that it was read and not made anew.
    Image kept = flat(256, 144, 7);
    ASSERT_TRUE(write_png(kept, shown.thumbnail));
    fs::last_write_time(shown.thumbnail, made);
    thumbnails.request(shown);
    thumbnails.wait_idle();
    done = thumbnails.take_done();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].image.rgba[0], 7);

    // A damaged kept thumbnail is made again from the picture.
    std::ofstream(shown.thumbnail) << "scribble";
    // The temporary stream closed at the end of its statement, so the scribble is on disk before
    // the time is set; a later close could change the time again.
    fs::last_write_time(shown.thumbnail, made);
    thumbnails.request(shown);
    thumbnails.wait_idle();
    done = thumbnails.take_done();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].image.rgba[0], 200);
}

TEST_F(AlbumFolder, APictureThatCannotBeDecodedComesBackEmptyWithWhy) {
    // The header is a PNG's, so the listing keeps it; the body is not.
    std::string damaged = picture("Lacquer 2026-12-24 11-30-05.png");
    // Sixty bytes keep the 8-byte signature and the 25-byte header chunk, and cut the file off in
    // what follows.
    fs::resize_file(damaged, 60);
    std::vector<AlbumPicture> pictures = list_album(folder.path(), log);
    ASSERT_EQ(pictures.size(), 1u);
    AlbumThumbnails thumbnails;
    thumbnails.request(pictures[0]);
    thumbnails.wait_idle();
    std::vector<AlbumThumbnails::Done> done = thumbnails.take_done();
    ASSERT_EQ(done.size(), 1u);
    // A width of 0 marks the failure. The request is still answered, so whoever asked is not left
    // waiting.
    EXPECT_EQ(done[0].image.width, 0);
    EXPECT_NE(done[0].why.find(damaged), std::string::npos) << done[0].why;
}

TEST_F(AlbumFolder, WithoutThreadsEachLookMakesTheNextThumbnailAskedFor) {
    picture("Lacquer 2026-12-24 11-30-05.png", 512, 288);
    std::string damaged = picture("Lacquer 2026-12-25 11-30-05.png");
    fs::resize_file(damaged, 60);
    picture("Lacquer 2026-12-26 11-30-05.png", 300, 300);
    std::vector<AlbumPicture> pictures = list_album(folder.path(), log);
    ASSERT_EQ(pictures.size(), 3u);
    AlbumThumbnails thumbnails(256, ThumbnailWork::in_frames);
    for (const AlbumPicture& p : pictures) thumbnails.request(p);
    // A request only queues the work here; take_done does it.
    EXPECT_FALSE(fs::exists(pictures[0].thumbnail)) << "nothing is made before a frame looks";

    // Newest first, one a look; the damaged one comes back empty in its turn.
    std::vector<std::pair<std::string, int>> seen;
    // Four looks for three requests: the last must bring nothing, or the list compared below would
    // be too long.
    for (int look = 0; look < 4; ++look) {
        std::vector<AlbumThumbnails::Done> done = thumbnails.take_done();
        ASSERT_LE(done.size(), 1u) << "look " << look;
        for (const AlbumThumbnails::Done& d : done) seen.emplace_back(d.path, d.image.width);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {pictures[0].path, 256}, {damaged, 0}, {pictures[2].path, 256}}));
    EXPECT_TRUE(fs::exists(pictures[2].thumbnail));
}

TEST_F(AlbumFolder, TheThumbnailKeptAtTheCaptureServesTheGrid) {
    const std::string taken = picture("Lacquer 2026-12-24 11-30-05.png", 512, 288);
    // The kept thumbnail is made from shade 9 while the picture itself has 200, so the shade that
    // comes back tells which file was read.
    ASSERT_TRUE(keep_thumbnail(flat(512, 288, 9), taken));
    AlbumPicture shown = list_album(folder.path(), log).at(0);
    EXPECT_EQ(shown.thumbnail, album_thumbnail_path(taken));
    AlbumThumbnails thumbnails(256, ThumbnailWork::in_frames);
    thumbnails.request(shown);
    std::vector<AlbumThumbnails::Done> done = thumbnails.take_done();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].image.width, 256);
    EXPECT_EQ(done[0].image.rgba[0], 9) << "read from the kept file, not made from the picture";
}

TEST(ShrinkToFit, AveragesBlocksAndLeavesSmallPicturesAlone) {
    Image stripes = flat(4, 2, 0);
    // Columns 0 and 2 become 200 while 1 and 3 stay 0. Each 2x2 block then averages (200 + 0 + 200
    // + 0) / 4 = 100.
    for (int x = 0; x < 4; x += 2)
        for (int y = 0; y < 2; ++y)
            for (int c = 0; c < 4; ++c) stripes.rgba[(y * 4 + x) * 4 + c] = 200;
    Image half = shrink_to_fit(stripes, 2);
    EXPECT_EQ(half.width, 2);
    EXPECT_EQ(half.height, 1);
    EXPECT_EQ(half.rgba[0], 100);
    // The picture already fits within 8, so it keeps its width of 4 and is not enlarged.
    EXPECT_EQ(shrink_to_fit(stripes, 8).width, 4);
}

}  // namespace
}  // namespace lq
