// The App's wiring, in process: which services a headless run is given.
#include "engine/platform/app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_backend.h"
#include "engine/platform/browser.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/event_system.h"
#include "tests/engine/platform/run_game.h"

namespace lq {
namespace {

// Points the App at the fixture screens for the length of a test.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("LACQUER_ASSETS", LACQUER_TEST_DIR "/fixtures/automation", 1); }
    void TearDown() override { unsetenv("LACQUER_ASSETS"); }

    Options headless(bool offline) {
        Options o;
        o.headless = true;
        o.offline = offline;
        o.data_dir = data.path();
        o.screenshot_dir = data.file("album");
        o.seed = 7;
        return o;
    }
    testing::TempFolder data;
};

TEST_F(AppTest, AHeadlessRunGetsQuietServicesAndPaintsWithoutARenderer) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    Engine& e = app.engine();
    EXPECT_EQ(e.service<Renderer>(), nullptr);
    EXPECT_NE(e.service<Offscreen>(), nullptr) << "painting works without a display";
    EXPECT_NE(e.service<AudioBackend>(), nullptr);
    ASSERT_NE(e.service<Reachability>(), nullptr);
    EXPECT_FALSE(e.service<Reachability>()->reachable());
    ASSERT_NE(e.service<Browser>(), nullptr);
    EXPECT_TRUE(e.service<Browser>()->open("https://example.org/privacy"));
    EXPECT_EQ(e.service<Browser>()->opened().size(), 1u);
    ASSERT_NE(e.service<Paths>(), nullptr);
    EXPECT_EQ(e.service<Paths>()->album_dir, data.file("album"));
    EXPECT_TRUE(std::filesystem::exists(data.file("store.sqlite3")));
    EXPECT_EQ(e.camera.screen_width(), 1280);
}

TEST_F(AppTest, OnlineUnlessTheCommandLineSaysOffline) {
    App app(headless(false));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    EXPECT_TRUE(app.engine().service<Reachability>()->reachable());
}

TEST_F(AppTest, FramesRunAtTheFixedStepOnTheFirstScreen) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    ASSERT_TRUE(app.open_first_scene(error)) << error;
    for (int i = 0; i < 30; ++i) app.run_frame();
    EXPECT_NEAR(app.engine().clock.time(), 0.5, 1e-9);
    EXPECT_NE(app.engine().find("Play"), nullptr);
    EXPECT_EQ(app.engine().router.pressed_object(), nullptr);
}

TEST_F(AppTest, ScreenshotsNeedARendererAndSayWhyThereIsNone) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    EXPECT_FALSE(app.save_screenshot(data.file("shot.png"), error));
    EXPECT_NE(error.find("draws nothing"), std::string::npos) << error;
}

}  // namespace
}  // namespace lq
