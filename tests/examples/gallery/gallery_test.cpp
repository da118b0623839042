/*
 * Loads the gallery scene with real assets and a CPU offscreen, runs one step and, where a
 * headless window can be opened, renders a frame to a PNG. The offscreen must be provided before
 * that step, since PaintSample gets its canvas there.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "examples/gallery/paint_sample.h"
#include "tests/engine/render/render_fixture.h"

namespace lq {
namespace {

// The gallery shows every drawing feature on one screen; this keeps it
// loading with all its pictures, and leaves a frame of it to look at.
TEST(Gallery, LoadsWithEveryPictureItNamesAndPaintsItsCanvas) {
    Engine engine;
    engine.log.set_echo(false);
    AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
    engine.provide<AssetLibrary>(&assets);
    CpuOffscreen offscreen;
    engine.provide<Offscreen>(&offscreen);
    SceneLoadResult loaded =
        load_scene_file(std::string(LACQUER_ASSET_DIR) + "/scenes/gallery.json", -1, engine);
    ASSERT_EQ(loaded.error, "");
    // The load error is checked separately, so missing pictures are sought in the log. The message
    // after << is evaluated on failure alone, when the log has at least one line for back().
    EXPECT_FALSE(engine.log.contains("assets: no sprite")) << engine.log.lines().back();
    engine.open_scene(std::move(loaded.scene));
    engine.step(1.0 / 60);
    Object* polish = engine.find("Polish");
    ASSERT_NE(polish, nullptr);
    ASSERT_NE(polish->get<PaintSample>(), nullptr);
    EXPECT_NE(polish->get<PaintSample>()->canvas(), nullptr);

    std::string why;
    auto window = SdlHeadlessWindow::open(1280, 720, why);
    // Without a window the test ends here and passes on the checks above.
    if (!window) return;
    // The camera must match the window's size before rendering.
    engine.camera.set_screen(1280, 720);
    SdlRenderer renderer(window->renderer(), engine.log);
    renderer.render(engine);
    Image frame;
    ASSERT_TRUE(renderer.read_frame(frame));
    std::string path = ::testing::TempDir() + "gallery.png";
    ASSERT_TRUE(write_png(frame, path));
    std::printf("gallery frame: %s\n", path.c_str());
}

}  // namespace
}  // namespace lq
