/*
 * Plays a list of sprites on a named object at a steady interval, mirroring the picture for a
 * moment with each one, and then swaps one object for another. StartAnimation sets up a repeating
 * timer that calls Animate; counterOfLimit is both the next sprite's index and the count of those
 * played. CompleteAnimation acts only when that count equals limit. Flag is true while idle and
 * keeps a second timer from starting.
 */
#include "game/spa/BowlMixingAnimation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/SceneObjects.h"

namespace {
// The match-play sticker drag, named through the registry: the spa does not
// depend on match play.
constexpr const char* kStickerDrag = "Drag";
constexpr float kFadeInSeconds = 0.5f;
constexpr double kFlipSeconds = 0.5;
constexpr float kLeaveX = 20;
constexpr float kLeaveDelay = 2;
constexpr float kEnterDelay = 2.5f;
}  // namespace

lq::Object* BowlMixingAnimation::picture() const {
    return SceneLookup(*this).find(NameOfSprite);
}

// The limit is taken from the list's length, replacing whatever value it held.
void BowlMixingAnimation::awake() {
    counterOfLimit = 0;
    Flag = true;
    limit = static_cast<int>(animArray.size());
}

// Flag goes back to idle so that StartAnimation works again after the object returns. The counter
// is left alone, so the sprites go on from where they were.
void BowlMixingAnimation::on_disable() {
    timer_ = 0;
    Flag = true;
}

void BowlMixingAnimation::StartAnimation() {
    if (!Flag) return;
    timer_ = repeat(waitInSeconds, [this] { Animate(); });
    if (lq::Object* shown = picture())
        engine().tweens.add(lq::tween::fade(*shown, 1).duration(kFadeInSeconds));
    Flag = false;
}

void BowlMixingAnimation::Animate() {
    // With three sprites, the first three calls use indexes 0, 1 and 2 and leave the counter at 3;
    // later calls end here, which does not stop the timer itself.
    if (counterOfLimit >= limit) return;
    auto* renderer = SceneLookup(*this).component<lq::SpriteRenderer>(picture(), "SpriteRenderer");
    // limit is a public field of its own, so the list's size is checked too.
    if (renderer && counterOfLimit < static_cast<int>(animArray.size()))
        renderer->sprite = animArray[static_cast<std::size_t>(counterOfLimit)];
    layerFlip();
    ++counterOfLimit;
}

// Mirrors the picture after 0.5 seconds and turns it back after 1. The picture is looked up anew
// in each step, not held across the waits.
void BowlMixingAnimation::layerFlip() {
    auto mirror = [this](bool on) {
        return [this, on] {
            if (auto* renderer =
                    SceneLookup(*this).component<lq::SpriteRenderer>(picture(), "SpriteRenderer"))
                renderer->flip_x = on;
        };
    };
    run(lq::Sequence{}
            .wait(kFlipSeconds)
            .then(mirror(true))
            .wait(kFlipSeconds)
            .then(mirror(false)));
}

void BowlMixingAnimation::ShakeLayer() {
    layerFlip();
}

void BowlMixingAnimation::StopAnimation() {
    if (timer_) stop_sequence(timer_);
    timer_ = 0;
    Flag = true;
}

void BowlMixingAnimation::remove_sticker_drag(lq::Object& from) {
    const lq::TypeInfo* drag = lq::Registry::global().find(kStickerDrag);
    if (!drag) return;
    for (const auto& component : from.components())
        if (!component->destroyed() && drag->is(*component)) {
            // The loop must end here, as removing may alter the list it walks; only the first
            // match goes.
            from.remove(*component);
            return;
        }
}

void BowlMixingAnimation::CompleteAnimation(std::string outObj, std::string inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) {
    // An empty animArray leaves both at 0, so this lets the swap through at once.
    if (counterOfLimit != limit) return;
    if (lq::Object* leaving = SceneLookup(*this).find(outObj)) {
        remove_sticker_drag(*leaving);
        // It leaves sideways at its own world height after 2 seconds; the newcomer sets out at
        // 2.5, so the two moves overlap when moveDuration is over 0.5.
        float y = leaving->transform().position().y;
        engine().tweens.add(
            lq::tween::move(*leaving, {kLeaveX, y, 0}).duration(moveDuration).delay(kLeaveDelay));
    }
    if (lq::Object* coming = SceneLookup(*this).find(inObj))
        engine().tweens.add(move_local_keeping_z(*coming, {inObjPosX, inObjPosY})
                                .duration(moveDuration)
                                .delay(kEnterDelay));
}

LQ_REGISTER(BowlMixingAnimation) {
    r.field("animArray", &BowlMixingAnimation::animArray)
        .field("limit", &BowlMixingAnimation::limit)
        .field("Flag", &BowlMixingAnimation::Flag)
        .field("counterOfLimit", &BowlMixingAnimation::counterOfLimit)
        .field("waitInSeconds", &BowlMixingAnimation::waitInSeconds)
        .field("NameOfSprite", &BowlMixingAnimation::NameOfSprite)
        .op("StartAnimation", &BowlMixingAnimation::StartAnimation)
        .op("Animate", &BowlMixingAnimation::Animate)
        .op("StopAnimation", &BowlMixingAnimation::StopAnimation)
        .op("ShakeLayer", &BowlMixingAnimation::ShakeLayer)
        .op("CompleteAnimation", &BowlMixingAnimation::CompleteAnimation)
        .op("layerFlip", &BowlMixingAnimation::layerFlip);
}
