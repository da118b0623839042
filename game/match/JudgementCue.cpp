/*
 * Animates the object a choice was made with, then shows a tick or miss over the matching part of
 * the hint. The part is found by walking up the used object's parents until one is in a choice
 * list. Resting scales are shared by the nod and the mark, and must be recorded before either
 * changes a scale. A running mark number keeps an earlier mark's timed steps from touching a later
 * one.
 */
#include "game/match/JudgementCue.h"

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/match/MatchHint.h"
#include "game/match/Match_Mode_Script.h"
#include "game/shell/SceneObjects.h"

namespace {

// The object itself counts as well as its ancestors. An empty ref matches nothing, since p is
// never null inside the loop.
bool under_any(const lq::Object& o, const std::vector<lq::Ref<lq::Object>>& roots) {
    for (const lq::Object* p = &o; p; p = p->parent())
        for (const auto& root : roots)
            if (root.get() == p) return true;
    return false;
}

lq::Vec2 centre_of(lq::Object& o) {
    if (auto* r = o.get<lq::SpriteRenderer>())
        if (r->sprite) return r->world_bounds().center();
    const lq::Vec3 at = o.transform().position();
    return {at.x, at.y};
}

void show(lq::Object* o, bool on) {
    if (!o) return;
    if (auto* r = o->get<lq::SpriteRenderer>()) {
        r->set_enabled(on);
        // Full alpha is restored here because the previous mark's fade leaves it at 0.
        r->tint.a = 1;
    }
}

}  // namespace

void JudgementCue::answer(bool right, lq::Object* used) {
    if (!used) return;
    nod_or_shake(*used, right);
    if (lq::Object* part = hint_part_for(*used)) mark(*part, right);
}

// The scale seen on the first call is kept for good. Reading it afresh in the middle of a nod
// would take a swollen 1.1 for the resting 1, and the object would settle too large.
lq::Vec3 JudgementCue::rest_scale(lq::Object& o) {
    for (auto& [ref, scale] : rest_scales_)
        if (ref.get() == &o) return scale;
    rest_scales_.emplace_back(&o, o.transform().local_scale());
    return o.transform().local_scale();
}

// A right choice nods (a quick swell), a wrong one shakes its head.
void JudgementCue::nod_or_shake(lq::Object& used, bool right) {
    const lq::Vec3 rest = rest_scale(used);
    if (right) {
        engine().tweens.add(lq::tween::scale(used, {rest.x * 1.18f, rest.y * 1.18f, rest.z})
                                .duration(0.1f)
                                .ease(lq::Ease::OutQuad));
        // Delayed by the swell's 0.1 s, so the two scale tweens run one after the other and the
        // nod ends at 0.35 s.
        engine().tweens.add(
            lq::tween::scale(used, rest).duration(0.25f).delay(0.1f).ease(lq::Ease::OutBack));
        return;
    }
    // Turns start at 0, 0.06, 0.12 and 0.18 s. The last one brings the z angle to 0, whatever it
    // was before.
    const float angles[] = {12, -10, 6, 0};
    float delay = 0;
    for (float z : angles) {
        engine().tweens.add(
            lq::tween::rotate_local_z(used, z).duration(0.06f).delay(delay).ease(lq::Ease::Linear));
        delay += 0.06f;
    }
}

lq::Object* JudgementCue::hint_part_for(const lq::Object& used) {
    auto* match = SceneLookup(*this).only<Match_Mode_Script>();
    lq::Object* hint = match ? match->main_hand_hint.get() : nullptr;
    if (!hint) return nullptr;
    if (under_any(used, hand_choices)) return hint->child(hint::kWholeHand);
    if (under_any(used, shape_choices)) return hint::whole_hand_nail(hint, 0);
    // Only the three lists below need the open nail. The lists are tried in order, so an object
    // under two of them answers the first.
    lq::Object* nail = hint::single_nail(match->hand_hint2.get(), match->child_no);
    if (under_any(used, polish_choices)) return hint::layer(nail, hint::kPolish);
    if (under_any(used, pattern_choices)) return hint::layer(nail, hint::kPattern);
    if (under_any(used, sticker_choices)) return hint::layer(nail, hint::kSticker);
    return nullptr;
}

// The mark pops up over the part, stays a moment and fades.
void JudgementCue::mark(lq::Object& part, bool right) {
    lq::Object* shown = (right ? tick : miss).get();
    show(tick.get(), false);
    show(miss.get(), false);
    if (!shown) return;
    const lq::Vec2 at = centre_of(part);
    lq::Transform& t = shown->transform();
    t.set_position({at.x, at.y, t.position().z});
    // Read before the shrink to 0.4 below, or the small scale could be recorded as the resting
    // one.
    const lq::Vec3 full = rest_scale(*shown);
    t.set_local_scale({full.x * 0.4f, full.y * 0.4f, full.z});
    show(shown, true);
    engine().tweens.add(lq::tween::scale(*shown, full).duration(0.15f).ease(lq::Ease::OutBack));
    // Fading starts at 0.65 s and hiding comes at 0.9 s, each only if no newer mark has begun. If
    // mark 2 starts 0.5 s after mark 1, mark 1's steps find marks_ at 2 and do nothing.
    const int mine = ++marks_;
    run(lq::Sequence{}
            .wait(kMarkSeconds - 0.25)
            .then([this, shown, mine] {
                if (mine == marks_) engine().tweens.add(lq::tween::fade(*shown, 0).duration(0.25f));
            })
            .wait(0.25)
            .then([shown, this, mine] {
                if (mine == marks_) show(shown, false);
            }));
}

LQ_REGISTER(JudgementCue) {
    r.field("tick", &JudgementCue::tick)
        .field("miss", &JudgementCue::miss)
        .field("hand_choices", &JudgementCue::hand_choices)
        .field("shape_choices", &JudgementCue::shape_choices)
        .field("polish_choices", &JudgementCue::polish_choices)
        .field("pattern_choices", &JudgementCue::pattern_choices)
        .field("sticker_choices", &JudgementCue::sticker_choices);
}
