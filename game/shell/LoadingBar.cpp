/*
 * Turns a table of stages into one timed sequence. Each step only starts its slides, and the
 * following wait gives them time to finish before the next stage or the final callback.
 */
#include "game/shell/LoadingBar.h"

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"

namespace loading_bar {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr double kEdgePause = 0.5;

struct Stage {
    const char* dot;  // null: the first stage moves only the mask
    float dot_x;
    float mask_x;
};

constexpr Stage kStages[] = {
    {nullptr, 0, 0.73f},
    {"Dot1", 0.498f, 1.35f},
    {"Dot2", 0.729f, 2.06f},
    {"Dot3", 0.952f, 2.82f},
};

void slide_x(const SceneLookup& scene, const char* name, float x) {
    if (lq::Object* object = scene.find(name))
        scene.engine().tweens.add(lq::tween::move_local_x(*object, x).duration(kSlideSeconds));
}

}  // namespace

lq::Sequence sequence(const SceneLookup& scene, double pause, std::function<void()> done) {
    lq::Sequence bar;
    bar.wait(kEdgePause);
    const std::size_t last = std::size(kStages) - 1;
    for (std::size_t i = 0; i < std::size(kStages); ++i) {
        const Stage stage = kStages[i];
        bar.then([scene, stage] {
            if (stage.dot) slide_x(scene, stage.dot, stage.dot_x);
            slide_x(scene, "DepthMask", stage.mask_x);
        });
        // With a pause of 2 the waits add up to 0.5 + 3 × 2 + 0.5 = 7 s. The last wait equals
        // kSlideSeconds, so done follows as the mask arrives.
        bar.wait(i == last ? kEdgePause : pause);
    }
    bar.then(std::move(done));
    return bar;
}

}  // namespace loading_bar
