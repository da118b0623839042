/*
 * Judges a dragged sticker by comparing its sprite name with the script's target, and moves it
 * accordingly. Each move first clamps the sticker's local position, then, for the right sticker
 * only, tests the guide's bounds. A hit passes control to place_on_guide, which snaps the sticker,
 * reports the result to the script and removes this component, ending the drag.
 */
#include "game/match/Drag.h"

#include <string>

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/match/Match_Mode_Script.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/StickerBox.h"

namespace {
constexpr float kTurnSeconds = 0.1f;

lq::SpriteRenderer* renderer_of(lq::Object* o) {
    return o ? o->get<lq::SpriteRenderer>() : nullptr;
}
}  // namespace

Match_Mode_Script* Drag::script() {
    return SceneLookup(*this).only<Match_Mode_Script>();
}

// The sticker layer's sibling after it is its guide.
void Drag::show_guide(bool on) {
    lq::Object* parent = object().parent();
    lq::Object* guide = parent ? parent->child(rig::kStickerGuide) : nullptr;
    if (auto* r = renderer_of(guide)) r->set_enabled(on);
}

bool Drag::right_sticker() {
    Match_Mode_Script* s = script();
    auto* r = renderer_of(&object());
    // An empty sprite name is refused first, or it would equal an empty target and count as right.
    return s && r && !r->sprite_name().empty() && r->sprite_name() == s->target_sticker();
}

void Drag::picked_up(const lq::PointerEvent&) {
    if (right_sticker()) {
        show_guide(true);
        return;
    }
    // A wrong sticker may be moved about, but says at once that it is wrong.
    if (Match_Mode_Script* s = script()) s->show_judgement(false, &object());
}

void Drag::moved(const lq::PointerEvent&, lq::Vec3 moved_to) {
    Match_Mode_Script* s = script();
    if (!s) return;
    lq::Transform& t = object().transform();
    lq::Vec2 low, high;
    // If sticker_box returns false, the position stays as dragged. The clamp does not alter
    // moved_to, so the guide test below uses the point the drag gave.
    if (s->sticker_box(s->child_no2, low, high))
        t.set_local_position(clamp_to_sticker_box(t.local_position(), low, high));
    if (!right_sticker()) return;
    lq::Object* parent = object().parent();
    auto* guide = renderer_of(parent ? parent->child(rig::kStickerGuide) : nullptr);
    if (!guide) return;
    // Strictly inside: a sticker resting on the guide's very edge is not on it.
    if (guide->world_bounds().contains_strictly({moved_to.x, moved_to.y})) place_on_guide(*s);
}

void Drag::place_on_guide(Match_Mode_Script& s) {
    // The parent and guide are used unchecked here: moved() has just found both.
    lq::Object* guide = object().parent()->child(rig::kStickerGuide);
    show_guide(false);
    lq::Transform& t = object().transform();
    const lq::Transform& g = guide->transform();
    const lq::Vec3 at = g.local_position(), scale = g.local_scale();
    // x and y come from the guide; the sticker keeps its own z.
    t.set_local_position({at.x, at.y, t.local_position().z});
    t.set_local_scale({scale.x, scale.y, t.local_scale().z});
    const auto i = static_cast<std::size_t>(s.child_no2);
    // A child_no2 of -1 becomes a huge index, fails this bound and gives angle 0.
    const float angle = i < s.sticker_rot.size() ? s.sticker_rot[i].z : 0;
    engine().tweens.add(lq::tween::rotate_local(object(), {0, 0, angle}).duration(kTurnSeconds));
    s.show_judgement(true, &object());
    s.all_done();
    // Placed for good: nothing can pick it up again.
    if (auto* collider = object().get<lq::BoxCollider>()) object().remove(*collider);
    // Keep this last, as it removes the component that is running.
    object().remove(*this);
}

void Drag::dropped(const lq::PointerEvent&) {
    show_guide(false);
}

LQ_REGISTER(Drag) {
    r.field("screenPoint", &Drag::screenPoint)
        .field("offset", &Drag::offset)
        .field("pos", &Drag::pos);
}
