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

inline void expect_nails_clear(lq::Engine& engine, const std::vector<int>& nails,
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
        const lq::SpriteRenderer* shape = nullptr;
        for (int i : nails) {
            lq::Object* nail = hand->child(static_cast<std::size_t>(i));
            if (!nail || !nail->active_in_hierarchy()) continue;
            shape = nail->child(rig::kShape)->get<lq::SpriteRenderer>();
            lq::add_drawn(engine.camera, *shape, nail_pixels);
            lq::add_drawn(engine.camera, *shape, around);
        }
        ASSERT_TRUE(shape && nail_pixels.count() > 0) << when << ": no nail drawn";
        long in_view = 0;
        for (int y = static_cast<int>(view.min.y); y < static_cast<int>(view.max.y); ++y)
            for (int x = static_cast<int>(view.min.x); x < static_cast<int>(view.max.x); ++x)
                in_view += around.at(x, y);
        EXPECT_EQ(around.count(), in_view) << when << " at " << size.width << "x" << size.height
                                           << ": part of the nail is off the screen";
        auto found =
            lq::drawn_over(engine, nail_pixels, shape->sorting_layer, shape->sorting_order, counts);
        EXPECT_TRUE(found.empty()) << when << " at " << size.width << "x" << size.height
                                   << ", over the nail:" << lq::describe(found);
    }
    engine.camera.set_screen(1280, 720);
}

}  // namespace studio_test
