#pragma once
// The layout check both design screens share: nothing is drawn over the
// nails the player works on, at the screens a player has (16:9, 20:9 and
// two 4:3), worked out from the drawn frame, and no nail runs off the view. The brush and the
// sparkles may pass over a nail; the nail's own layers are the nail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/render/drawn_coverage.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "game/studio/NailRig.h"

namespace studio_test {

struct ScreenSize {
    int width, height;
};
inline constexpr ScreenSize kScreenSizes[] = {{1280, 720}, {2400, 1080}, {800, 600}, {1024, 768}};

inline bool under(const lq::Object& o, const lq::Object* root) {
    for (const lq::Object* p = &o; p; p = p->parent())
        if (p == root) return true;
    return false;
}

// Nothing is drawn over what these renderers draw, and none runs off the view.
inline void expect_drawn_clear(lq::Engine& engine,
                               const std::vector<const lq::SpriteRenderer*>& drawn,
                               const std::string& when) {
    const lq::Object* hand = engine.find("Main_Hand");
    const lq::Object* brush = engine.find("Brush");
    ASSERT_TRUE(hand);
    const auto counts = [&](const lq::Object& o, const lq::Component& c) {
        return !under(o, hand) && !under(o, brush) && !dynamic_cast<const lq::ParticleSystem*>(&c);
    };
    for (const ScreenSize& size : kScreenSizes) {
        engine.camera.set_screen(size.width, size.height);
        lq::Coverage nail_pixels(engine.camera);
        // The same beyond the edges of the view, where a nail would be cut off.
        const lq::Rect view = engine.camera.viewport();
        const int margin = size.height;
        lq::Coverage around(static_cast<int>(view.min.x) - margin,
                            static_cast<int>(view.min.y) - margin,
                            static_cast<int>(view.max.x - view.min.x) + 2 * margin,
                            static_cast<int>(view.max.y - view.min.y) + 2 * margin);
        for (const lq::SpriteRenderer* r : drawn) {
            lq::add_drawn(engine.camera, *r, nail_pixels);
            lq::add_drawn(engine.camera, *r, around);
        }
        ASSERT_TRUE(!drawn.empty() && nail_pixels.count() > 0) << when << ": nothing drawn";
        const lq::SpriteRenderer* shape = drawn.front();
        long in_view = 0;
        for (int y = static_cast<int>(view.min.y); y < static_cast<int>(view.max.y); ++y)
            for (int x = static_cast<int>(view.min.x); x < static_cast<int>(view.max.x); ++x)
                in_view += around.at(x, y);
        EXPECT_EQ(around.count(), in_view) << when << " at " << size.width << "x" << size.height
                                           << ": part of it is off the screen";
        auto found =
            lq::drawn_over(engine, nail_pixels, shape->sorting_layer, shape->sorting_order, counts);
        EXPECT_TRUE(found.empty()) << when << " at " << size.width << "x" << size.height
                                   << ", over it:" << lq::describe(found);
    }
    engine.camera.set_screen(1280, 720);
}

// The shape layers of the shown nails among `nails`.
inline void expect_nails_clear(lq::Engine& engine, const std::vector<int>& nails,
                               const std::string& when) {
    lq::Object* hand = engine.find("Main_Hand");
    ASSERT_TRUE(hand);
    std::vector<const lq::SpriteRenderer*> shapes;
    for (int i : nails) {
        lq::Object* nail = hand->child(static_cast<std::size_t>(i));
        if (nail && nail->active_in_hierarchy())
            shapes.push_back(nail->child(rig::kShape)->get<lq::SpriteRenderer>());
    }
    expect_drawn_clear(engine, shapes, when);
}

// The open nail's sticker at each corner of its sticker box, where the
// farthest drag leaves it.
inline void expect_sticker_box_clear(lq::Engine& engine, NailRig& rig, int i,
                                     const std::string& when) {
    lq::Object& sticker = *rig.layer(i, rig::kSticker);
    lq::Vec2 low, high;
    ASSERT_TRUE(rig.sticker_box(i, low, high));
    const lq::Vec3 was = sticker.transform().local_position();
    for (lq::Vec2 corner : {low, high, lq::Vec2{low.x, high.y}, lq::Vec2{high.x, low.y}}) {
        sticker.transform().set_local_position({corner.x, corner.y, was.z});
        expect_drawn_clear(engine, {sticker.get<lq::SpriteRenderer>()},
                           when + ", the sticker at (" + std::to_string(corner.x) + ", " +
                               std::to_string(corner.y) + ")");
    }
    sticker.transform().set_local_position(was);
}

}  // namespace studio_test
