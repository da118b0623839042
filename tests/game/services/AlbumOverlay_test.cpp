// The album inside the game, on the shipped main menu over a folder as a
// player's may be: five pictures of ours, one damaged, one of another
// program. Held as a player holds it: taps on the menu's button and the
// tiles, swipes across the open picture, the back key.
#include "game/services/AlbumOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/math.h"
#include "engine/input/back_key.h"
#include "engine/platform/photo_album.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_image.h"
#include "game/shell/GameKeys.h"
#include "tests/engine/platform/run_game.h"
#include "tests/game/studio/design_screen.h"

namespace {

namespace fs = std::filesystem;

// The desktop's ways of handing a picture on, and a browser's.
lq::PhotoAlbum::Sharing desktop_sharing() {
    lq::PhotoAlbum::Sharing offered;
    offered.show_folder = offered.copy = true;
    return offered;
}
// Every browser here can download; the flag tells one that can also open a share sheet from one
// that cannot.
lq::PhotoAlbum::Sharing browser_sharing(bool share_sheet) {
    lq::PhotoAlbum::Sharing offered;
    offered.download = true;
    offered.share = share_sheet;
    return offered;
}

// Lists a folder and keeps what is handed on; takes no pictures itself.
class FolderOnlyAlbum final : public lq::PhotoAlbum {
  public:
    // Returned as it stands by folder_listed(). A test empties it to play an album whose storage
    // cannot be read yet.
    std::string folder;
    Sharing offered = desktop_sharing();
    std::vector<std::string> copied, downloaded, shared;
    std::vector<ShareAnswer> answers;  // one per sheet still open
    void capture_screen() override {}
    void frame_drawn() override {}
    std::string folder_listed() const override { return folder; }
    Sharing sharing() const override { return offered; }
    bool copy_to_clipboard(const std::string& path) override {
        copied.push_back(path);
        return true;
    }
    bool download(const std::string& path, std::string&) override {
        downloaded.push_back(path);
        return true;
    }
    // Keeps the answer without calling it, so the sheet counts as open until a test calls the
    // stored entry. That lets a test close it late, or after the screen has gone.
    bool share(const std::string& path, ShareAnswer answer) override {
        shared.push_back(path);
        answers.push_back(std::move(answer));
        return true;
    }
};

// Two opposite corners are enough, as both rectangles are parallel to the axes.
bool inside(const lq::Rect& outer, const lq::Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

// Oldest first, while the album shows newest first: tile n holds entry 5 - n, so tile 1 is entry 4
// and tile 2 is entry 3.
const char* const kPictures[] = {
    "Lacquer 2026-12-20 10-00-00.png", "Lacquer 2026-12-21 10-00-00.png",
    "Lacquer 2026-12-22 10-00-00.png", "Lacquer 2026-12-23 10-00-00.png",
    "Lacquer 2026-12-24 10-00-00.png"};

// Folder and album come before the screen whose engine is given the album's address, so they
// outlive it.
struct AlbumMenu {
    lq::testing::TempFolder folder;
    FolderOnlyAlbum album;
    studio_test::DesignScreen s;

    explicit AlbumMenu(lq::PhotoAlbum::Sharing offered = desktop_sharing()) {
        album.folder = folder.path();
        album.offered = offered;
        // Raised by 30 before each use, giving 70, 100, 130, 160 and 190: every picture is
        // brighter than the one before and the value stays within a byte. The same byte fills all
        // four channels, alpha included.
        std::uint8_t shade = 40;
        for (const char* name : kPictures) {
            lq::Image image;
            image.width = 64;
            image.height = 36;
            image.rgba.assign(64 * 36 * 4, shade += 30);
            EXPECT_TRUE(lq::write_png(image, folder.file(name)));
        }
        // Named like one of the album's pictures but not an image, so its name alone would let it
        // in. The next file is foreign by its name already.
        folder.write("Lacquer 2026-12-25 10-00-00.png", "scribble");
        folder.write("shopping.txt", "polish remover");
        // The album, the screen size and the stored consent are all in place before the menu
        // opens, so the scene starts with them.
        s.engine.provide<lq::PhotoAlbum>(&album);
        s.engine.camera.set_screen(1280, 720);
        s.engine.store().set_int(store_key::kConsent, 1);
        s.open("menu.json", screen::kMainMenu);
        s.seconds(4);
    }
    // Null when there is no such tile, which the tests use to check that a tile is absent. Tiles
    // count from 1.
    lq::Object* tile(int n) const { return s.engine.find("Album_Tile_" + std::to_string(n)); }
    std::string counter() const { return s.named("Album_Counter").get<lq::Text>()->text; }
    std::string note() const { return s.named("Album_Share_Note").get<lq::Text>()->text; }
    // Frames go on until every tile shows its thumbnail, made on the
    // worker. The limit only keeps a broken worker from hanging the suite.
    bool thumbnails_shown(int tiles) {
        // Each try sleeps a real millisecond, because game frames alone give the worker thread no
        // time, then plays a frame so that finished work can reach the tiles. 2000 tries therefore
        // wait at least two seconds before giving up.
        for (int tries = 0; tries < 2000; ++tries) {
            int shown = 0;
            for (int n = 1; n <= tiles; ++n)
                if (lq::Object* t = tile(n))
                    if (t->child(0)->get<lq::RawImage>()->texture) ++shown;
            if (shown == tiles) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            s.frame();
        }
        return false;
    }
    // A swipe across the open picture, in canvas units from its centre.
    void swipe(float from_x, float to_x) {
        // The pointer is in world units, so the viewer's matrix turns canvas positions into them.
        // It is read once, before the press, so the path stays straight even if the viewer's
        // contents move with the finger.
        const lq::Affine2 m = s.named("Album_Viewer").transform().world_matrix();
        s.pointer = m.apply({from_x, 0});
        s.pressed = true;
        s.frame();
        // Eight steps make it a drag and not a jump: from 200 to -200 the pointer moves 50 units a
        // frame.
        for (int i = 1; i <= 8; ++i) {
            s.pointer = m.apply({from_x + (to_x - from_x) * i / 8.0f, 0});
            s.frame();
        }
        s.pressed = false;
        s.frame();
    }
};

TEST(AlbumOverlay, TheMenusButtonSitsInTheSettingsRowCoveringNothing) {
    AlbumMenu m;
    lq::Object& button = m.s.named("Album_Button");
    const lq::Rect box = button.get<lq::SpriteRenderer>()->world_bounds();
    // The label is measured on its own because it is a UI element beside a sprite, and the
    // button's bounds do not include it.
    const lq::Rect label = *lq::ui_world_rect(*button.find_child("Label"));
    // The view is 6 units high at 16:9, so it reaches 3 up and down and 16/3, about 5.33, to each
    // side.
    const lq::Rect view{{-16.0f / 3, -3}, {16.0f / 3, 3}};
    for (const lq::Rect& part : {box, label}) {
        EXPECT_TRUE(inside(view, part));
        for (const char* other : {"Title", "Sound_Button", "Colour_Names_Button", "Play_Button"})
            EXPECT_FALSE(
                lq::overlaps(part, m.s.named(other).get<lq::SpriteRenderer>()->world_bounds()))
                << other;
        EXPECT_FALSE(lq::overlaps(
            part, *lq::ui_world_rect(*m.s.named("Colour_Names_Button").find_child("Label"))));
    }
}

TEST(AlbumOverlay, ShowsTheGoodPicturesNewestFirstInsideTheListAndTakesEveryTap) {
    AlbumMenu m;
    m.s.tap("Album_Button");
    ASSERT_TRUE(m.s.named("Album_Popup").active_in_hierarchy());
    EXPECT_EQ(m.tile(5) != nullptr, true);
    EXPECT_EQ(m.tile(6), nullptr) << "the damaged and the foreign file are skipped";
    EXPECT_TRUE(m.s.engine.log.contains("Lacquer 2026-12-25 10-00-00.png is damaged"));
    EXPECT_TRUE(m.s.engine.log.contains("shopping.txt is not one of the album's pictures"));
    ASSERT_TRUE(m.thumbnails_shown(5));
    // Newest first: the pictures were written brighter one after another.
    EXPECT_GT(m.tile(1)->child(0)->get<lq::RawImage>()->texture->pixels[0],
              m.tile(5)->child(0)->get<lq::RawImage>()->texture->pixels[0]);
    const lq::Rect list = *lq::ui_world_rect(m.s.named("Album_Grid"));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(inside(list, *lq::ui_world_rect(*m.tile(n)))) << n;
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            EXPECT_FALSE(
                lq::overlaps(*lq::ui_world_rect(*m.tile(a)), *lq::ui_world_rect(*m.tile(b))));
    // Thumbnails are kept on disk in a subfolder of the album, under the picture's own name.
    EXPECT_TRUE(fs::exists(m.folder.file(std::string(".thumbnails/") + kPictures[0])));

    // A tap where the play button is, over nothing of the album, starts nothing.
    m.s.tap("Play_Button");
    // Half a second of frames, so that a scene change begun by the tap would have shown itself as
    // pending or done.
    m.s.frames(30);
    EXPECT_FALSE(m.s.engine.scenes.pending());
    EXPECT_EQ(m.s.engine.scenes.current_index(), screen::kMainMenu);

    EXPECT_TRUE(lq::press_back_key(m.s.engine));
    m.s.frame();
    EXPECT_FALSE(m.s.named("Album_Popup").active_in_hierarchy());
    // Closing the popup takes its tiles away as well, so the lookup finds none.
    EXPECT_EQ(m.tile(1), nullptr);
}

TEST(AlbumOverlay, AnOpenPictureTurnsWithASwipeAndTheBackKeyClosesOneLayerAtATime) {
    AlbumMenu m;
    m.s.tap("Album_Button");
    m.s.tap(*m.tile(2));
    ASSERT_TRUE(m.s.named("Album_Viewer").active_in_hierarchy());
    // The counter starts at the newest picture, so the second tile opens as 2 of 5.
    EXPECT_EQ(m.counter(), "2 / 5");
    m.swipe(200, -200);
    EXPECT_EQ(m.counter(), "3 / 5") << "a swipe to the left shows the next, older picture";
    // Two swipes to the right lead from 3 back over 2 to 1, and the third below finds no newer
    // picture and must not wrap round to 5.
    m.swipe(-200, 200);
    m.swipe(-200, 200);
    EXPECT_EQ(m.counter(), "1 / 5");
    m.swipe(-200, 200);
    EXPECT_EQ(m.counter(), "1 / 5") << "the newest has none before it";
    // 60 canvas units are too short to turn the page, where the 400 of the swipes above are
    // enough.
    m.swipe(0, -60);
    EXPECT_EQ(m.counter(), "1 / 5") << "a short slide is no swipe";
    // A swipe that starts on a button neither presses it nor is lost.
    lq::Object& del = m.s.named("Album_Delete");
    // The press lands on the delete button and then travels 0.6 world units a frame, 4.8 in all,
    // so it is released far from where it began. A button that fired on the press alone would open
    // the confirmation.
    const lq::Vec2 at = lq::press_point(del);
    m.s.pointer = at;
    m.s.pressed = true;
    m.s.frame();
    for (int i = 1; i <= 8; ++i) {
        m.s.pointer = {at.x - 0.6f * i, at.y};
        m.s.frame();
    }
    m.s.pressed = false;
    m.s.frame();
    EXPECT_FALSE(m.s.named("Album_Confirm").active_in_hierarchy());

    EXPECT_TRUE(lq::press_back_key(m.s.engine));
    m.s.frame();
    // Only the viewer goes; the popup beneath it stays for the next press of the key.
    EXPECT_FALSE(m.s.named("Album_Viewer").active_in_hierarchy());
    EXPECT_TRUE(m.s.named("Album_Popup").active_in_hierarchy());
}

TEST(AlbumOverlay, DeletingAsksFirstAndKeepingLeavesThePicture) {
    AlbumMenu m;
    m.s.tap("Album_Button");
    m.s.tap(*m.tile(1));
    const std::string newest = m.folder.file(kPictures[4]);
    m.s.tap("Album_Delete");
    ASSERT_TRUE(m.s.named("Album_Confirm").active_in_hierarchy());
    // With three layers open, the key answers the question and leaves the viewer and the popup as
    // they were.
    EXPECT_TRUE(lq::press_back_key(m.s.engine)) << "the back key keeps it";
    m.s.frame();
    EXPECT_FALSE(m.s.named("Album_Confirm").active_in_hierarchy());
    EXPECT_TRUE(m.s.named("Album_Viewer").active_in_hierarchy());
    m.s.tap("Album_Delete");
    m.s.tap("Album_Delete_No");
    // Checked after both ways of declining, the back key and the No button, so neither may have
    // removed the file.
    EXPECT_TRUE(fs::exists(newest));

    m.s.tap("Album_Delete");
    m.s.tap("Album_Delete_Yes");
    EXPECT_FALSE(fs::exists(newest));
    // The position stays at 1 while the total drops from 5 to 4, so the viewer now shows what was
    // the second newest picture.
    EXPECT_EQ(m.counter(), "1 / 4") << "the next picture takes its place";
    m.s.frame();
    EXPECT_EQ(m.tile(5), nullptr);
}

TEST(AlbumOverlay, SharingShowsTheFolderAndCopiesThePicturesPath) {
    AlbumMenu m;
    m.s.tap("Album_Button");
    m.s.tap(*m.tile(1));
    m.s.tap("Album_Show_Folder");
    ASSERT_EQ(m.s.browser.opened().size(), 1u);
    // The path is made absolute first, as a file URL has to name a full path.
    EXPECT_EQ(m.s.browser.opened()[0], lq::file_url(fs::absolute(m.folder.path()).string()));
    EXPECT_EQ(m.s.named("Album_Share_Note").get<lq::Text>()->text, "Folder opened");
    m.s.tap("Album_Copy");
    EXPECT_EQ(m.album.copied, std::vector<std::string>{m.folder.file(kPictures[4])});
    EXPECT_TRUE(m.s.named("Album_Share_Note").active_in_hierarchy());
    // Two seconds are longer than the note stays up.
    m.s.seconds(2);
    EXPECT_FALSE(m.s.named("Album_Share_Note").active_in_hierarchy());
}

TEST(AlbumOverlay, UnderAPictureAreTheWaysThisAlbumHandsItOnAndNoOthers) {
    struct Case {
        const char* platform;
        lq::PhotoAlbum::Sharing offered;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"desktop", desktop_sharing(), {"Album_Show_Folder", "Album_Copy"}},
        {"browser with a share sheet", browser_sharing(true), {"Album_Download", "Album_Share"}},
        {"browser without one", browser_sharing(false), {"Album_Download"}},
    };
    const char* const all[] = {"Album_Show_Folder", "Album_Copy", "Album_Download", "Album_Share"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // Each case gets a menu of its own, because what the album offers is set before the menu
        // opens.
        AlbumMenu m(c.offered);
        m.s.tap("Album_Button");
        m.s.tap(*m.tile(1));
        // Delete is there on every platform, so it starts the list and is held to the same layout
        // rules as the sharing buttons.
        std::vector<lq::Rect> buttons = {*lq::ui_world_rect(m.s.named("Album_Delete"))};
        for (const char* name : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(m.s.named(name).active_in_hierarchy(), expected) << name;
            // Only buttons that should be visible are measured; hidden ones may share a place with
            // them.
            if (expected) buttons.push_back(*lq::ui_world_rect(m.s.named(name)));
        }
        // Nothing covers the picture, one another, or runs off the screen.
        const lq::Rect view{{-16.0f / 3, -3}, {16.0f / 3, 3}};
        const lq::Rect photo = *lq::ui_world_rect(m.s.named("Album_Photo"));
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            EXPECT_TRUE(inside(view, buttons[a])) << a;
            EXPECT_FALSE(lq::overlaps(buttons[a], photo)) << a;
            // Starting at a + 1 compares each pair once and never a button with itself.
            for (std::size_t b = a + 1; b < buttons.size(); ++b)
                EXPECT_FALSE(lq::overlaps(buttons[a], buttons[b])) << a << " " << b;
        }
    }
}

TEST(AlbumOverlay, InABrowserTheOpenPictureDownloadsAndGoesToTheShareSheet) {
    AlbumMenu m(browser_sharing(true));
    m.s.tap("Album_Button");
    m.s.tap(*m.tile(2));
    const std::string second = m.folder.file(kPictures[3]);
    // Taken just before the tap, so that exactly one new sound can be put down to it.
    const std::size_t sounds = m.s.audio.started().size();
    m.s.tap("Album_Download");
    EXPECT_EQ(m.album.downloaded, std::vector<std::string>{second});
    EXPECT_EQ(m.note(), "Saved to your downloads");
    ASSERT_EQ(m.s.audio.started().size(), sounds + 1);
    // A prefix match: the recorded entry has to begin with this name, whatever follows it.
    EXPECT_EQ(m.s.audio.started().back().rfind("Button_Sound", 0), 0u);

    m.s.tap("Album_Share");
    // No answer has been given to the first sheet yet, so this tap must not reach the album.
    m.s.tap("Album_Share");
    ASSERT_EQ(m.album.shared, std::vector<std::string>{second})
        << "a second tap while the sheet opens asks for no second sheet";
    // The sheet closes later: dismissed is the player's choice and says
    // nothing; a sheet that failed says so.
    m.s.seconds(2);
    m.album.answers[0](lq::PhotoAlbum::Shared::dismissed, "the share sheet was dismissed");
    EXPECT_FALSE(m.s.named("Album_Share_Note").active_in_hierarchy());
    EXPECT_TRUE(m.s.engine.log.contains("the share sheet was dismissed"));
    // The dismissal has freed the button, so this tap opens a second sheet, whose answer is entry
    // 1.
    m.s.tap("Album_Share");
    m.album.answers[1](lq::PhotoAlbum::Shared::failed, "NotAllowedError");
    EXPECT_EQ(m.note(), "Could not share the picture");
    EXPECT_TRUE(m.s.named("Album_Share_Note").active_in_hierarchy());

    // A sheet that closes after the screen has gone is only logged.
    m.s.tap("Album_Share");
    // The third sheet is still unanswered when the menu is left. Its answer then has to work
    // without the overlay that asked for it, and all that may remain is a log line with the
    // picture's path and the outcome.
    m.s.engine.scenes.load(screen::kLoading);
    m.s.frames(2);
    m.album.answers[2](lq::PhotoAlbum::Shared::shared, "shared");
    EXPECT_TRUE(m.s.engine.log.contains(second + ": shared"));
}

TEST(AlbumOverlay, AnAlbumStillReadingItsStorageFillsTheOpenGridOnceItCan) {
    AlbumMenu m;
    const std::string folder = m.album.folder;
    // Emptied after the menu has opened but before the album has, so the grid opens with nothing
    // to list and shows the waiting note in place of tiles.
    m.album.folder.clear();
    m.s.tap("Album_Button");
    EXPECT_EQ(m.s.named("Album_Note").get<lq::Text>()->text, "Your pictures are on their way...");
    EXPECT_TRUE(m.s.named("Album_Note").active_in_hierarchy());
    EXPECT_EQ(m.tile(1), nullptr);
    m.album.folder = folder;
    // A single frame is enough: while the grid is open the folder is asked for again, and neither
    // a tap nor reopening the album is needed.
    m.s.frame();
    EXPECT_FALSE(m.s.named("Album_Note").active_in_hierarchy());
    ASSERT_TRUE(m.thumbnails_shown(5));
}

}  // namespace
