// The album of desktop and headless runs, against a renderer that hands out
// small frames, so the cases need no display and also run under
// ThreadSanitizer (make tsan): the encoding happens on the album's worker.
#include "engine/platform/folder_album.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/engine/platform/run_game.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// Each frame read back is one flat colour, a shade brighter than the last.
class ShadeFrames final : public Renderer {
  public:
    // Nothing is drawn here, because the cases judge a picture by what read_frame hands over.
    void render(Engine&) override {}
    bool read_frame(Image& out) override {
        ++reads;
        out.width = 8;
        out.height = 4;
        // The shade is 40 times the number of reads so far: 40 for the first picture, 80 for the
        // second. A saved file therefore tells which read it came from. A seventh read would give
        // 280, which wraps to 24 in a byte.
        out.rgba.assign(8 * 4 * 4, static_cast<std::uint8_t>(40 * reads));
        return true;
    }
    int reads = 0;
};

class PhotoAlbumTest : public ::testing::Test {
  protected:
    // The events are reached through the class and not through one album, so the fixture can
    // listen before any album exists and goes on hearing outcomes after an album is closed.
    PhotoAlbumTest() {
        success_ = PhotoAlbum::on_success().subscribe(
            [this](const std::string& m) { saved.push_back(m); });
        error_ =
            PhotoAlbum::on_error().subscribe([this](const std::string& m) { errors.push_back(m); });
    }
    // Both handlers hold this fixture's address. They must go before it does, or the next outcome
    // would be written into a destroyed vector.
    ~PhotoAlbumTest() override {
        PhotoAlbum::on_success().unsubscribe(success_);
        PhotoAlbum::on_error().unsubscribe(error_);
    }

    std::unique_ptr<FolderAlbum> album_in(const std::string& folder, Renderer* frames) {
        return std::make_unique<FolderAlbum>(folder, frames, f.engine.main_thread_handle());
    }
    // A capture as the game makes one: asked for during a frame, read back
    // once the frame is drawn.
    void capture(PhotoAlbum& album) {
        album.capture_screen();
        f.engine.step(1.0 / 60);
        album.frame_drawn();
        f.engine.end_frame();
    }
    // Frames go on until the outcomes arrive. The limit only keeps a broken
    // worker from hanging the suite; it measures nothing.
    void frames_until_heard(std::size_t outcomes) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Successes and errors count together and from the start of the test, so an unexpected
        // error ends the wait as well, and a second wait must ask for the running total.
        while (saved.size() + errors.size() < outcomes &&
               std::chrono::steady_clock::now() < give_up) {
            // The outcomes are delivered in frames, so sleeping alone would never bring one.
            f.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testing::EngineFixture f;
    testing::TempFolder pictures;
    std::vector<std::string> saved, errors;

  private:
    PhotoAlbum::Outcome::Ticket success_ = 0, error_ = 0;
};

TEST_F(PhotoAlbumTest, APictureOfTheDrawnFrameIsSavedAndReportedOnTheMainThread) {
    ShadeFrames frames;
    std::string folder = pictures.file("Lacquer");
    auto album = album_in(folder, &frames);
    bool on_main = false;
    auto ticket =
        PhotoAlbum::on_success().subscribe([&](const std::string&) { on_main = on_main_thread(); });

    // The steps of capture() are written out here so that the number of reads can be checked
    // between them.
    album->capture_screen();
    f.engine.step(1.0 / 60);
    EXPECT_EQ(frames.reads, 0) << "nothing is read before the frame is drawn";
    album->frame_drawn();
    f.engine.end_frame();
    EXPECT_EQ(frames.reads, 1) << "one capture, one read-back";
    EXPECT_TRUE(saved.empty()) << "the outcome is never delivered inside the capturing frame";
    frames_until_heard(1);
    PhotoAlbum::on_success().unsubscribe(ticket);

    ASSERT_EQ(saved.size(), 1u);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(on_main);
    EXPECT_EQ(fs::path(saved[0]).parent_path(), folder);
    EXPECT_EQ(fs::path(saved[0]).extension(), ".png");
    Image back;
    ASSERT_TRUE(read_png(saved[0], back)) << saved[0];
    EXPECT_EQ(back.width, 8);
    EXPECT_EQ(back.height, 4);
    EXPECT_EQ(back.rgba[0], 40);
}

TEST_F(PhotoAlbumTest, AnAlbumClearsTheTemporariesAKilledRunLeft) {
    const std::string left = pictures.write(".Lacquer 2026-12-24 11-30-05.a1B2c3", "partial");
    // Dated two hours back, the file is plainly a leftover; the case says nothing about a
    // temporary written a moment ago.
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(2));
    ShadeFrames frames;
    // The album is built and closed at once, without a capture or a frame, so the clearing cannot
    // depend on either.
    album_in(pictures.path(), &frames).reset();
    EXPECT_FALSE(fs::exists(left));
}

TEST_F(PhotoAlbumTest, ASecondPictureInTheSameSecondKeepsTheFirst) {
    ShadeFrames frames;
    auto album = album_in(pictures.path(), &frames);
    // Two captures in a row normally fall within one second. If the clock moves on between them
    // the names differ anyway, and the case still passes.
    capture(*album);
    capture(*album);
    frames_until_heard(2);

    ASSERT_EQ(saved.size(), 2u);
    ASSERT_NE(saved[0], saved[1]);
    std::vector<int> shades;
    for (const std::string& path : saved) {
        Image back;
        ASSERT_TRUE(read_png(path, back)) << path;
        shades.push_back(back.rgba[0]);
    }
    // Sorting keeps the check independent of the order in which the two outcomes were reported.
    std::sort(shades.begin(), shades.end());
    EXPECT_EQ(shades, (std::vector<int>{40, 80})) << "each file holds its own frame";
}

TEST_F(PhotoAlbumTest, AnUnwritableFolderGivesOneErrorNamingItAndNothingElse) {
    ShadeFrames frames;
    // A plain file takes the place of the parent folder, so no folder can be made below it,
    // whatever rights the user running the tests has.
    pictures.write("Pictures", "a file where the pictures folder should be");
    std::string folder = pictures.file("Pictures/Lacquer");
    auto album = album_in(folder, &frames);
    capture(*album);
    frames_until_heard(1);
    // Further frames give a wrongly repeated error time to arrive before the errors are counted.
    f.frames(3);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(folder), std::string::npos) << errors[0];
    EXPECT_TRUE(saved.empty());
    capture(*album);
    // Two, because the first error is still in the list.
    frames_until_heard(2);
    EXPECT_EQ(errors.size(), 2u) << "the album keeps working after a failure";
}

TEST_F(PhotoAlbumTest, ARunThatDrawsNothingSaysSoInTheNextFrame) {
    auto album = album_in(pictures.path(), nullptr);
    capture(*album);
    EXPECT_TRUE(errors.empty());
    // One frame without any waiting is enough, so this error does not hang on how fast a worker
    // is.
    f.frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nothing is drawn"), std::string::npos) << errors[0];
    EXPECT_TRUE(fs::is_empty(pictures.path()));
}

TEST_F(PhotoAlbumTest, ClosingTheAlbumFinishesThePicturesStillBeingWritten) {
    ShadeFrames frames;
    {
        auto album = album_in(pictures.path(), &frames);
        // Three requests are made before one frame, and the single frame_drawn below has to serve
        // each of them.
        for (int i = 0; i < 3; ++i) album->capture_screen();
        f.engine.step(1.0 / 60);
        album->frame_drawn();
    }
    // The files are counted straight after the album is gone, with no wait, so its destructor must
    // have finished the writing.
    int pngs = 0;
    for (const auto& e : fs::directory_iterator(pictures.path()))
        pngs += e.path().extension() == ".png";
    EXPECT_EQ(pngs, 3);
    f.frame();
    EXPECT_EQ(saved.size(), 3u) << "the outcomes still reach the game";
}

}  // namespace
}  // namespace lq
