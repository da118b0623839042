/*
 * Follows a tap on the camera button from hiding the result buttons to the album's answer. Most
 * tests play free mode in process with a fake album, which records or refuses the request, and
 * where an outcome is needed they announce it through the album's static success and error
 * signals. Those signals are shared by the whole process, so a screen must drop its subscriptions
 * when it goes. The last tests run the whole game headless from a generated script and judge its
 * exit code, its output and the pictures on disk.
 */
#include "game/services/AlbumCaptureScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/platform/run_game.h"
#include "tests/game/studio/free_screen.h"

namespace {
using studio_test::FreeScreen;

// Serves both ways: none of these may be visible when the picture is asked for, and all must be
// back afterwards.
const char* const kResultButtons[] = {"Back", "More", "Rate", "Camera_btn", "Replay", "Home"};

// Takes no picture; remembers when it was asked and what was on screen then.
class RecordingAlbum final : public lq::PhotoAlbum {
  public:
    // Not owned. It is set after construction because the screen itself needs the album's address
    // first.
    FreeScreen* screen = nullptr;
    std::vector<double> asked_at;
    std::vector<std::string> visible_then;
    // Visibility is read inside the call, since the buttons come back later and a check after the
    // fact would miss what the picture saw.
    void capture_screen() override {
        asked_at.push_back(screen->now());
        for (const char* b : kResultButtons)
            if (screen->named(b).active_in_hierarchy()) visible_then.push_back(b);
    }
    void frame_drawn() override {}
};

// The album is declared before the screen that is given its address, so it is built first and
// destroyed last.
struct CameraScreen {
    RecordingAlbum album;
    FreeScreen s{&album};
    CameraScreen() {
        // Set before any frames are played towards the final screen, so a capture could not meet a
        // null pointer.
        album.screen = &s;
        s.to_final_screen();
    }
    AlbumCaptureScreen& camera() { return *s.named("Free_Mode").get<AlbumCaptureScreen>(); }
    long lines_starting(const std::string& prefix) const {
        const auto& lines = s.engine.log.lines();
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
};

TEST(AlbumCapture, OnePictureWithEveryResultButtonHiddenAndTheButtonsBackAfterPointEight) {
    CameraScreen c;
    c.s.tap("Camera_btn");
    const double pressed = c.s.now();
    c.s.seconds(0.35);
    ASSERT_EQ(c.album.asked_at.size(), 1u);
    // The request is due 0.3 s after the tap, give or take one and a half frames, 0.025 s.
    EXPECT_NEAR(c.album.asked_at[0] - pressed, 0.3, 1.5 / 60);
    EXPECT_EQ(c.album.visible_then, std::vector<std::string>{});
    EXPECT_TRUE(c.s.named("Main_Hand").active_in_hierarchy());
    EXPECT_EQ(c.s.started("Camera_Sound"), 1);

    // This stops about two frames short of 0.8 s after the tap, where the buttons must still be
    // hidden. The four frames that follow carry the clock to about 0.83 s, just past their return.
    c.s.seconds(0.8 - 0.35 - 2.0 / 60);
    EXPECT_FALSE(c.s.named("Camera_btn").active_in_hierarchy());
    c.s.frames(4);
    for (const char* b : kResultButtons) EXPECT_TRUE(c.s.named(b).active_in_hierarchy()) << b;
    EXPECT_EQ(c.album.asked_at.size(), 1u);
}

TEST(AlbumCapture, TheFlashComesOnlyAfterThePictureWasAskedFor) {
    CameraScreen c;
    auto& flash = *c.s.named("Flash").get<lq::UiImage>();
    c.s.tap("Camera_btn");
    // Ends with the frame that asks for the picture, so the flash is checked before each frame up
    // to that one.
    while (c.album.asked_at.empty()) {
        EXPECT_EQ(flash.tint.a, 0);
        c.s.frame();
    }
    EXPECT_EQ(flash.tint.a, 0);  // the frame the picture is read back from
    c.s.frames(4);
    EXPECT_GT(flash.tint.a, 0.3f);
    c.s.seconds(0.5);
    EXPECT_EQ(flash.tint.a, 0);
}

// A second subscription would show twice: as another Success line in the engine's log, and as the
// path appended again to the component's own text, which is why that text is compared whole.
TEST(AlbumCapture, SubscribesOnceHoweverOftenItIsSwitchedOffAndOn) {
    CameraScreen c;
    for (int k = 0; k < 3; ++k) {
        c.camera().set_enabled(false);
        c.camera().set_enabled(true);
    }
    lq::PhotoAlbum::on_success().notify("/pictures/one.png");
    EXPECT_EQ(c.lines_starting("Success : "), 1);
    EXPECT_EQ(c.camera().log, "Log\n/pictures/one.png");

    // Switched off, the component must not hear the error; switched on again, it hears the same
    // message exactly once.
    c.camera().set_enabled(false);
    lq::PhotoAlbum::on_error().notify("disk full");
    EXPECT_EQ(c.lines_starting("Error : "), 0);
    c.camera().set_enabled(true);
    lq::PhotoAlbum::on_error().notify("disk full");
    EXPECT_EQ(c.lines_starting("Error : disk full"), 1);
}

TEST(AlbumCapture, NoSubscriberOutlivesTheScreen) {
    // Counted relative to what is already there, because the signal belongs to the process and not
    // to this screen. The inner block ends the screen's life before the second count.
    const std::size_t before = lq::PhotoAlbum::on_success().subscribers();
    {
        CameraScreen c;
        EXPECT_EQ(lq::PhotoAlbum::on_success().subscribers(), before + 1);
    }
    EXPECT_EQ(lq::PhotoAlbum::on_success().subscribers(), before);
    lq::PhotoAlbum::on_success().notify("after the screen");  // nobody left to call
}

TEST(AlbumCapture, AnEmptyButtonListStillTakesThePicture) {
    CameraScreen c;
    // With nothing to hide, all six buttons are still visible when the album is asked. camera1()
    // is called directly, without a tap on the button.
    c.camera().buttons.clear();
    c.camera().camera1();
    c.s.seconds(0.35);
    ASSERT_EQ(c.album.asked_at.size(), 1u);
    EXPECT_EQ(c.album.visible_then.size(), std::size(kResultButtons));
}

// The whole game, headless, into a pictures folder of its own.
// Refuses every picture at once, as an album whose folder is a file does.
class RefusingAlbum final : public lq::PhotoAlbum {
  public:
    lq::Engine* engine = nullptr;
    void capture_screen() override {
        // Posted instead of announced inside the call, so capture_screen() has returned before the
        // screen hears of the refusal. The lambda captures nothing because on_error() is static.
        engine->main_thread().post([] { on_error().notify("cannot make the album folder"); });
    }
    void frame_drawn() override {}
};

// A hidden line reads as empty, so one comparison covers both the wording and whether it is shown.
std::string said(const FreeScreen& s) {
    lq::Object& line = s.named("Camera_Message");
    return line.active_in_hierarchy() ? line.get<lq::Text>()->text : "";
}

TEST(AlbumCapture, ARefusedPictureGetsNoFlashNorShutterButSaysSo) {
    RefusingAlbum album;
    FreeScreen s{&album};
    album.engine = &s.engine;
    s.to_final_screen();
    s.tap("Camera_btn");
    float brightest = 0;
    // Fifty frames are about 0.83 s, beyond the normal time of the picture and its flash. Keeping
    // the brightest value catches a flash that lasts a single frame.
    for (int f = 0; f < 50; ++f) {
        s.frame();
        brightest = std::max(brightest, s.named("Flash").get<lq::UiImage>()->tint.a);
    }
    EXPECT_EQ(brightest, 0);
    EXPECT_EQ(s.started("Camera_Sound"), 0);
    EXPECT_EQ(said(s), "Could not save the photo");
    s.seconds(2);
    EXPECT_EQ(said(s), "") << "a short line";
}

TEST(AlbumCapture, ASavedPictureSaysWhereItWent) {
    CameraScreen c;
    c.s.tap("Camera_btn");
    c.s.seconds(0.5);
    // The recording album never reports an outcome, so the test does, after the 0.3 s at which the
    // picture is asked for.
    lq::PhotoAlbum::on_success().notify("/pictures/Lacquer/1.png");
    EXPECT_EQ(said(c.s), "Saved to your album");
    EXPECT_EQ(c.s.started("Camera_Sound"), 1);
}

TEST(AlbumCapture, ASecondTapDuringTheCaptureIsIgnored) {
    CameraScreen c;
    c.s.tap("Camera_btn");
    // Two frames are far less than the 0.3 s before the picture, so the second tap falls inside
    // the first capture.
    c.s.frames(2);
    c.s.tap("Camera_btn");
    c.s.seconds(1.5);
    EXPECT_EQ(c.album.asked_at.size(), 1u);
    EXPECT_EQ(c.s.started("Camera_Sound"), 1);
    c.s.tap("Camera_btn");
    c.s.seconds(1);
    EXPECT_EQ(c.album.asked_at.size(), 2u) << "once the buttons are back, it takes the next";
}

struct AlbumRun {
    lq::testing::TempFolder folder;
    // Opens and leaves each nail before going on with Next, then saves a reference frame while the
    // buttons still show. The one second after each camera tap outlasts the 0.8 s in which a
    // further tap would be ignored. The await-log line holds the script until an outcome of the
    // expected kind is logged.
    std::string script(int pictures, bool ok) const {
        std::string text = "wait 0.3\n";
        for (const char* nail :
             {"Main_Thumb", "Main_Finger1", "Main_Finger2", "Main_Finger3", "Main_Finger4"})
            text += std::string("tap ") + nail + "\nwait 1.2\ntap Hand_Back_Button\nwait 1\n";
        text += "tap Next\nwait 1\nscreenshot " + folder.file("before.png") + "\n";
        for (int k = 0; k < pictures; ++k) text += "tap Camera_btn\nwait 1\n";
        text += std::string("await-log ") + (ok ? "Success : " : "Error : ") + "\nwait 0.5\n";
        return folder.write("camera.script", text);
    }
    lq::testing::GameRun run(int pictures, const std::string& album, bool ok = true) const {
        return lq::testing::run_game({"--headless", "--data-dir", folder.file("data"),
                                      "--screenshot-dir", album, "--scene", "8", "--script",
                                      script(pictures, ok)});
    }
    // With the error code given, a folder that does not exist yields an empty list instead of an
    // exception. The order of the entries is unspecified.
    std::vector<std::string> pictures(const std::string& album) const {
        std::vector<std::string> found;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(album, ec))
            found.push_back(entry.path().string());
        return found;
    }
};

int count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches would count too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Where a world point lands in a 1280 x 720 frame.
const std::uint8_t* pixel(const lq::Image& image, float world_x, float world_y) {
    // The view is 6 world units high, so 720 pixels give 120 per unit, with the origin at the
    // centre and y turned over. The point (4.16, -0.89) lands on pixel (1139, 466).
    int x = static_cast<int>(640 + world_x * 120), y = static_cast<int>(360 - world_y * 120);
    return image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
}

TEST(AlbumCaptureRun, TwoPicturesOfTheHandAloneNeitherReplacingTheOther) {
    AlbumRun r;
    const std::string album = r.folder.file("album");
    lq::testing::GameRun run = r.run(2, album);
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    // The game may quit before the second outcome is announced; the album
    // still finishes writing the picture first.
    EXPECT_GE(count(run.out + run.err, "Success : "), 1);
    std::vector<std::string> pictures = r.pictures(album);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);

    lq::Image before, picture;
    ASSERT_TRUE(lq::read_png(r.folder.file("before.png"), before));
    // Either picture will do, as both must show the same screen.
    ASSERT_TRUE(lq::read_png(pictures[0], picture));
    ASSERT_EQ(picture.width, before.width);
    // The camera button's face was on screen before and is not in the picture;
    // the hand is in both.
    const std::uint8_t* button_before = pixel(before, 4.16f, -0.89f);
    const std::uint8_t* button_then = pixel(picture, 4.16f, -0.89f);
    int differs = 0;
    for (int ch = 0; ch < 3; ++ch) differs += std::abs(button_before[ch] - button_then[ch]);
    // The sum over red, green and blue must exceed 60, while each channel on the hand may differ
    // by at most 3.
    EXPECT_GT(differs, 60);
    const std::uint8_t* hand_before = pixel(before, 0.3f, -1.5f);
    const std::uint8_t* hand_then = pixel(picture, 0.3f, -1.5f);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(hand_before[ch], hand_then[ch], 3);
}

TEST(AlbumCaptureRun, AnUnwritableFolderGivesOneErrorLineAndPlayGoesOn) {
    AlbumRun r;
    // A path below an ordinary file can never become a folder, so creating the album fails
    // whatever rights the user running the tests has.
    const std::string not_a_folder = r.folder.write("taken", "a file where the album would go");
    lq::testing::GameRun run = r.run(1, not_a_folder + "/album", false);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(count(run.out + run.err, "Error : "), 1) << run.out << run.err;
    EXPECT_EQ(count(run.out + run.err, "Success : "), 0);
}

}  // namespace
