#include "game/studio/Color_Manager.h"

#include <string>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/ColorText.h"
#include "game/shell/SceneObjects.h"

namespace {

// Each collision nests one complete run. With the game's twelve colours a
// run collides on less than half a nail on average, so nesting dies out at
// once; with two or three colours each run starts more than one nested run
// on average and the nesting grows without end. Past this many nested runs
// a collision is redrawn on its own nail instead, which gives the same
// result (a colour other than the polish colour) in bounded time and stack.
constexpr int kMaxNestedRuns = 64;

lq::Colored* colored_layer(lq::Object& target, int nail, int layer) {
    lq::Object* n = target.child(static_cast<std::size_t>(nail));
    lq::Object* image = n ? n->child(static_cast<std::size_t>(layer)) : nullptr;
    if (!image) return nullptr;
    for (auto& component : image->components())
        if (auto* colored = dynamic_cast<lq::Colored*>(component.get());
            colored && !component->destroyed())
            return colored;
    return nullptr;
}

}  // namespace

lq::Color Color_Manager::draw() {
    return nail_color[static_cast<std::size_t>(
        engine().random.below(static_cast<int>(nail_color.size())))];
}

void Color_Manager::color_setter(lq::Object& target) {
    if (nail_color.empty()) {
        SceneLookup(*this).log("the palette nail_color is empty");
        return;
    }
    for (int nail = kFirstNail; nail <= kLastNail; ++nail)
        if (lq::Colored* polish = colored_layer(target, nail, 0)) polish->set_color(draw());
}

void Color_Manager::color_checker(lq::Object& target) {
    // With one colour no pattern colour can differ from its polish colour.
    if (nail_color.size() < 2) {
        SceneLookup(*this).log("the palette nail_color needs two colours, has " +
                               std::to_string(nail_color.size()));
        return;
    }
    int nested_runs = 0;
    check_from(target, nested_runs);
}

void Color_Manager::check_from(lq::Object& target, int& nested_runs) {
    for (int nail = kFirstNail; nail <= kLastNail; ++nail) {
        lq::Colored* polish = colored_layer(target, nail, 0);
        lq::Colored* pattern = colored_layer(target, nail, 1);
        if (!pattern) continue;
        pattern->set_color(draw());
        if (!polish) continue;
        if (nested_runs < kMaxNestedRuns) {
            if (same_color(pattern->color(), polish->color())) {
                ++nested_runs;
                check_from(target, nested_runs);
            }
        } else {
            while (same_color(pattern->color(), polish->color())) pattern->set_color(draw());
        }
    }
}

Color_Manager* Color_Manager::find(lq::Engine& engine, std::string_view script) {
    return engine.find_only<Color_Manager>(script);
}

LQ_REGISTER(Color_Manager) {
    r.field("nail_color", &Color_Manager::nail_color);
}
