/*
 * Answers a press by whether the tool carries a Hand_Spa_Drag: with one, a running shake is cut
 * short and the press left to the drag; without one, the sound and the shake sequence start.
 * shaking_ stays true for the whole sequence and makes further presses do nothing.
 */
#include "game/spa/NotYetCue.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"
#include "game/spa/Hand_Spa_Drag.h"
#include "game/spa/SpaParts.h"

void NotYetCue::on_pointer_down(const lq::PointerEvent&) {
    if (object().get<Hand_Spa_Drag>()) {
        stop_shaking();
        return;
    }
    if (shaking_) return;
    shaking_ = true;
    spa::play_sound(SceneLookup(*this).find("Wrong_Sound"));
    // There and back, ending straight: resting tools stand at rotation 0.
    const double quarter = kShakeSeconds / 4;
    auto turn_to = [this](float angle, double seconds) {
        return [this, angle, seconds] {
            engine().tweens.add(lq::tween::rotate_local_z(object(), angle)
                                    .duration(static_cast<float>(seconds))
                                    .ease(lq::Ease::OutSine));
        };
    };
    // With 0.24 s in all, the turns take 0.06, 0.12 and 0.06 s; the middle one gets double time
    // because it covers 18 degrees, not 9.
    shake_ = run(lq::Sequence{}
                     .then(turn_to(kShakeAngle, quarter))
                     .wait(quarter)
                     .then(turn_to(-kShakeAngle, 2 * quarter))
                     .wait(2 * quarter)
                     .then(turn_to(0, quarter))
                     .wait(quarter)
                     .then([this] {
                         object().transform().set_local_rotation({0, 0, 0});
                         shaking_ = false;
                     }));
}

void NotYetCue::stop_shaking() {
    if (!shaking_) return;
    // This only prevents the turns still to come; the one under way is a tween and is cancelled
    // separately.
    stop_sequence(shake_);
    // A tool whose turn it is rests and has no other tween to lose.
    engine().tweens.cancel(object());
    object().transform().set_local_rotation({0, 0, 0});
    shaking_ = false;
}

LQ_REGISTER(NotYetCue) {}
