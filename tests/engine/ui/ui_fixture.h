#pragma once
// A running engine with its event system plugged in as the platform does it
// and a canvas to put interface elements on. Points are canvas units; at the
// default 1280 x 720 screen one canvas unit is one pixel.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/scene/fixture.h"

namespace lq::testing {

struct UiFixture : ::testing::Test, EngineFixture {
    EventSystem events{engine};
    Object* canvas;

    UiFixture() {
        engine.router.add_layer(&events);
        engine.provide<EventSystem>(&events);
        canvas = &scene->create("Canvas");
        canvas->add<Canvas>();
    }

    Object& element(const std::string& name, Vec2 at, Object* parent = nullptr) {
        Object& o = (parent ? parent : canvas)->add_child(std::make_unique<Object>(name));
        o.transform().set_local_position({at.x, at.y, 0});
        return o;
    }
    Object& image(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        Object& o = element(name, at, parent);
        o.add<UiImage>().size = size;
        return o;
    }
    // A 200 x 100 interface button that counts its clicks.
    Button& button(const std::string& name, Vec2 at, int* clicks, Object* parent = nullptr) {
        Button& b = image(name, at, {200, 100}, parent).add<Button>();
        b.on_click.push_back(counter(name, clicks));
        return b;
    }
    // A world tap button: a one-unit collider on a plain object.
    Button& world_button(const std::string& name, Vec2 world_at, int* clicks) {
        Object& o = scene->create(name);
        o.transform().set_local_position({world_at.x, world_at.y, 0});
        o.add<BoxCollider>();
        Button& b = o.add<Button>();
        b.on_click.push_back(counter(name, clicks));
        return b;
    }
    static Binding counter(const std::string& name, int* clicks) {
        return Binding{name + ".click", [clicks] { ++*clicks; }};
    }

    static Vec2 screen_of(Vec2 canvas_point) {
        return {640 + canvas_point.x, 360 - canvas_point.y};
    }
    // The event the router would hand out with the pointer held there.
    PointerEvent event_at(Vec2 canvas_point) {
        engine.pointer.feed(screen_of(canvas_point), true);
        return PointerRouter::event(engine, engine.pointer, engine.camera);
    }
    void pointer(Vec2 canvas_point, bool pressed) {
        engine.pointer.feed(screen_of(canvas_point), pressed);
        frame();
    }
    void tap(Vec2 canvas_point) {
        pointer(canvas_point, true);
        pointer(canvas_point, false);
    }
};

}  // namespace lq::testing
