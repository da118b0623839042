/*
 * Loops a small demonstration with the object's own picture: it appears at the tool, presses,
 * slides to the mark, lets go and fades, and then round calls itself again. start decides once
 * whether to show it. update waits for the player to hold the tool, and put_away then ends the
 * loop for good, stopping whichever sequence rounds_ names at that moment.
 */
#include "game/spa/SpaFirstHint.h"

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/shell/GameKeys.h"
#include "game/spa/Hand_Spa_Drag.h"

namespace {
// A press shrinks the hand a little from its scale in the scene.
constexpr float kPressed = 0.86f;
constexpr float kFade = 0.25f;
constexpr float kPress = 0.15f;
constexpr float kSlide = 1.1f;
}  // namespace

void SpaFirstHint::start() {
    auto* sprite = object().get<lq::SpriteRenderer>();
    // Hidden before the checks below, so the hand stays out of sight when no hint is due.
    if (sprite) sprite->set_enabled(false);
    // Only players who never finished the spa need it.
    if (!sprite || !tool || !mark || engine().store().get_int(store_key::kSkipSpa) != 0) return;
    showing_ = true;
    rounds_ = run(lq::Sequence{}.wait(kFirstShown).then([this] { round(); }));
}

void SpaFirstHint::round() {
    lq::Object* from = tool.get();
    lq::Object* to = mark.get();
    auto* sprite = object().get<lq::SpriteRenderer>();
    // Returning here queues no further round, so losing the tool or the mark ends the loop.
    if (!from || !to || !sprite) return;
    lq::Transform& t = object().transform();
    // Each round shrinks from this scale and returns to it, so the hand does not get smaller from
    // round to round.
    const lq::Vec3 rest = t.local_scale();
    lq::Vec3 at = from->transform().position();
    t.set_position({at.x, at.y, t.position().z});
    lq::Color c = sprite->color();
    sprite->set_color({c.r, c.g, c.b, 0});
    sprite->set_enabled(true);
    auto& tweens = engine().tweens;
    tweens.add(lq::tween::fade(object(), 1).duration(kFade));
    lq::Vec3 target = to->transform().position();
    // The waits up to the release add up to 0.35 + 0.25 + 1.2 = 1.8 s, and the last one fills up
    // to kRound. The fade-out ends 0.45 s after the release, so kRound must be at least 2.25 for
    // it to finish.
    rounds_ = run(lq::Sequence{}
                      .wait(kFade + 0.1)
                      .then([this, &tweens, rest] {
                          tweens.add(lq::tween::scale(object(), rest * kPressed).duration(kPress));
                      })
                      .wait(kPress + 0.1)
                      .then([this, &tweens, target] {
                          tweens.add(lq::tween::move(object(), {target.x, target.y,
                                                                object().transform().position().z})
                                         .duration(kSlide)
                                         .ease(lq::Ease::InOutSine));
                      })
                      .wait(kSlide + 0.1)
                      .then([this, &tweens, rest] {
                          tweens.add(lq::tween::scale(object(), rest).duration(kPress));
                          tweens.add(lq::tween::fade(object(), 0).duration(kFade).delay(0.2f));
                      })
                      .wait(kRound - (kFade + kPress + kSlide + 0.3))
                      .then([this] { round(); }));
}

// Before the tool is handed over it has no drag, which counts as not held.
bool SpaFirstHint::a_tool_is_held() const {
    const lq::Object* t = tool.get();
    const auto* drag = t ? t->get<Hand_Spa_Drag>() : nullptr;
    return drag && drag->held();
}

void SpaFirstHint::update() {
    if (showing_ && a_tool_is_held()) put_away();
}

// Stopping the sequence prevents later stages, and cancelling ends the tween in flight. Scale and
// alpha may be left midway, which does not show once the renderer is off.
void SpaFirstHint::put_away() {
    showing_ = false;
    stop_sequence(rounds_);
    engine().tweens.cancel(object());
    if (auto* sprite = object().get<lq::SpriteRenderer>()) sprite->set_enabled(false);
}

LQ_REGISTER(SpaFirstHint) {
    r.field("tool", &SpaFirstHint::tool).field("mark", &SpaFirstHint::mark);
}
