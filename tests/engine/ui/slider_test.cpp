/*
 * Checks a slider's value, handle position and notifications together, driven by set_value or by a
 * simulated pointer. Each test starts at value 5 with the handle centred. A pointer step feeds a
 * position and runs a frame, so a press, its drags and its release must come in that order, and
 * the counters add up across the steps of a test.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace lq {
namespace {

// A 300-unit track from 0 to 10 at the canvas centre, with a 40 x 40 handle
// and a track image; it counts its notifications.
struct SliderTest : testing::UiFixture {
    Slider* slider;
    Object* handle;
    int changed = 0, released = 0;

    SliderTest() {
        Object& o = image("Volume", {0, 0}, {300, 20});
        handle = &image("Handle", {0, 5}, {40, 40}, &o);
        slider = &o.add<Slider>();
        slider->min_value = 0;
        slider->max_value = 10;
        slider->width = 300;
        slider->handle = handle;
        slider->on_value_changed.push_back(counter("changed", &changed));
        slider->on_released.push_back(counter("released", &released));
        slider->set_value(5);
        // The starting set_value may notify too, so the count restarts here.
        changed = 0;
    }
    float handle_x() const { return handle->transform().local_position().x; }
};

TEST_F(SliderTest, SetValueClampsMovesTheHandleAndNotifiesOnlyOnChange) {
    struct Case {
        float set, value, handle_x;
        int notified;
    };
    // The cases run in order on one slider: 99 follows 12, both clamp to 10, so the second
    // notifies nobody. The handle belongs at (value / 10 - 0.5) * 300, which is 75 for 7.5.
    const Case cases[] = {
        {7.5f, 7.5f, 75, 1}, {7.5f, 7.5f, 75, 0}, {12, 10, 150, 1},
        {99, 10, 150, 0},    {-3, 0, -150, 1},    {5, 5, 0, 1},
    };
    for (const Case& c : cases) {
        changed = 0;
        slider->set_value(c.set);
        EXPECT_FLOAT_EQ(slider->value, c.value) << "set " << c.set;
        EXPECT_NEAR(handle_x(), c.handle_x, 1e-3) << "set " << c.set;
        EXPECT_EQ(handle->transform().local_position().y, 5) << "the handle keeps its height";
        EXPECT_EQ(changed, c.notified) << "set " << c.set;
    }
    EXPECT_EQ(released, 0);
}

TEST_F(SliderTest, PressOnTheTrackJumpsThereAndDragsClampAtTheEnds) {
    // Outside the handle's -20 to 20, so this hits the track: (-75 + 150) / 300 * 10 = 2.5.
    pointer({-75, 0}, true);
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    pointer({400, 30}, true);  // far past the end, off the track: still dragging
    EXPECT_FLOAT_EQ(slider->value, 10);
    EXPECT_NEAR(handle_x(), 150, 1e-3);
    pointer({-600, 0}, true);
    EXPECT_FLOAT_EQ(slider->value, 0);
    EXPECT_EQ(released, 0);
    pointer({-600, 0}, false);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(changed, 3);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    pointer({15, 10}, true);  // on the handle, 15 right of its centre
    EXPECT_FLOAT_EQ(slider->value, 5);
    EXPECT_EQ(changed, 0);
    // The grab offset of 15 is kept, so the handle goes to 30 and the value to 5 + 30 / 300 * 10 =
    // 6.
    pointer({45, 10}, true);
    EXPECT_FLOAT_EQ(slider->value, 6);
    pointer({45, 10}, false);
    EXPECT_EQ(released, 1);
}

TEST_F(SliderTest, AwakePlacesTheHandleForTheValueFromTheSceneWithoutNotifying) {
    Object& o = element("Speed", {0, -200});
    Object& h = image("Knob", {0, 0}, {30, 30}, &o);
    Slider copy(*slider);  // what a scene file or a clone gives: fields set before awake
    copy.value = 20;
    copy.handle = &h;
    // The copy carries the first slider's listeners, so a notification on awake would show in
    // changed.
    Slider& s = static_cast<Slider&>(o.attach(std::make_unique<Slider>(copy)));
    EXPECT_FLOAT_EQ(s.value, 10);
    EXPECT_NEAR(h.transform().local_position().x, 150, 1e-3);
    EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace lq
