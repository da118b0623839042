/*
 * Loads scene text holding the interface widgets and checks that their fields, bindings and awake
 * steps come out as written. The scene is parsed first, then handed to the engine, and only then
 * are objects looked up by name. A probe component counts the calls made through bindings, and its
 * count runs on through the whole test, so the order of the calls at the end matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/scene_file.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// A target for bindings: the scene names its operation as "UiSceneProbe.hit", and hits shows how
// often it ran.
struct UiSceneProbe : Component {
    int hits = 0;
    void hit() { ++hits; }
};

// Registering the type lets the scene text create it, and the op gives the binding its name.
LQ_REGISTER(UiSceneProbe) {
    r.op("hit", &UiSceneProbe::hit);
}

namespace {

// The field names a scene file uses for the interface widgets.
TEST(UiSceneFile, WidgetsTakeTheirFieldsFromTheSceneFile) {
    testing::EngineFixture f;
    auto result = load_scene_text(R"({"objects": [
        {"name": "Probe", "components": [{"type": "UiSceneProbe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Back", "components": [{"type": "UiImage", "color": "#ff000080", "size": [64, 32],
                                             "pivot": [0, 1], "raycast_target": false}]},
            {"name": "Photo", "components": [{"type": "RawImage", "color": [0, 1, 0], "size": [10, 20],
                                              "uv": [0.25, 0, 0.5, 1]}]},
            {"name": "Title", "components": [{"type": "Text", "text": "Hi", "font": "LeckerliOne-Regular",
                "font_size": 50, "color": [0, 0, 1], "align": "right", "box": [300, 80], "outline": 2,
                "outline_color": "#ffffff"}]},
            {"name": "Go", "components": [{"type": "UiImage"}, {"type": "Button", "interactable": false,
                "pressed_scale": 0.8, "on_click": ["UiSceneProbe.hit"]}]},
            {"name": "Volume", "position": [0, -100], "children": [{"name": "Knob"}],
             "components": [{"type": "Slider", "min_value": 1, "max_value": 3, "value": 2.5, "width": 200,
                "handle": "Volume/Knob", "on_value_changed": ["UiSceneProbe.hit"],
                "on_released": ["UiSceneProbe.hit", "UiSceneProbe.hit"]}]}]}]})",
                                  "ui.json", 0, f.engine);
    // Stops here on a load error, since the scene is moved into the engine next.
    ASSERT_EQ(result.error, "");
    f.engine.open_scene(std::move(result.scene));
    Engine& e = f.engine;

    // The scene text gives no scale; the Canvas component sets it, so that its children can be
    // placed in canvas units.
    EXPECT_EQ(e.find("Canvas")->transform().local_scale(),
              (Vec3{Camera::kCanvasUnit, Camera::kCanvasUnit, 1}));

    auto* back = e.find("Back")->get<UiImage>();
    // The last two hex digits are the alpha, 0x80 = 128. Colours written without one, as in the
    // widgets below, get alpha 1.
    EXPECT_EQ(back->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(back->size, (Vec2{64, 32}));
    EXPECT_EQ(back->pivot, (Vec2{0, 1}));
    EXPECT_FALSE(back->raycast_target);

    auto* photo = e.find("Photo")->get<RawImage>();
    EXPECT_EQ(photo->tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(photo->size, (Vec2{10, 20}));
    EXPECT_EQ(photo->uv.min, (Vec2{0.25f, 0}));
    // The four numbers are a corner and a size, not two corners: 0.25 + 0.5 = 0.75.
    EXPECT_EQ(photo->uv.max, (Vec2{0.75f, 1}));

    auto* title = e.find("Title")->get<Text>();
    EXPECT_EQ(title->text, "Hi");
    EXPECT_EQ(title->font, "LeckerliOne-Regular");
    EXPECT_EQ(title->font_size, 50);
    EXPECT_EQ(title->tint, (Color{0, 0, 1, 1}));
    EXPECT_EQ(title->align, TextAlign::Right);
    EXPECT_EQ(title->box, (Vec2{300, 80}));
    EXPECT_EQ(title->outline, 2);
    EXPECT_EQ(title->outline_color, (Color{1, 1, 1, 1}));

    auto* probe = e.find("Probe")->get<UiSceneProbe>();
    auto* go = e.find("Go")->get<Button>();
    EXPECT_FALSE(go->interactable);
    EXPECT_FLOAT_EQ(go->pressed_scale, 0.8f);
    ASSERT_EQ(go->on_click.size(), 1u);
    // Runs the binding directly, since the button was loaded as not interactable.
    go->on_click[0]();
    EXPECT_EQ(probe->hits, 1);

    auto* volume = e.find("Volume")->get<Slider>();
    EXPECT_EQ(volume->handle.get(), e.find("Knob"));
    // (2.5 - 1) / (3 - 1) = 0.75 of the 200-unit track, measured from its left end at -100, gives
    // 50.
    EXPECT_FLOAT_EQ(e.find("Knob")->transform().local_position().x, 50)
        << "placed for 2.5 on awake";
    volume->set_value(1);
    // From 1 to 2 hits: this change notified once, and placing the knob on awake had notified
    // nobody.
    EXPECT_EQ(probe->hits, 2);
    // The same binding is listed twice for the release and runs twice, taking the count from 2 to
    // 4.
    volume->release();
    EXPECT_EQ(probe->hits, 4);
}

TEST(UiSceneFile, AnAlignmentOtherThanLeftCenterOrRightIsRefused) {
    testing::EngineFixture f;
    auto result = load_scene_text(
        R"({"objects": [{"name": "T", "components": [{"type": "Text", "align": "middle"}]}]})",
        "ui.json", 0, f.engine);
    // The load reports the mistake in its error text, naming both the field and the values it
    // accepts.
    EXPECT_NE(result.error.find("align"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("\"left\", \"center\" or \"right\""), std::string::npos)
        << result.error;
}

}  // namespace
}  // namespace lq
