/*
 * Plays the title's entrance as one timed sequence, then loads the scene at the next index.
 */
#include "game/shell/Account_Splash_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/SceneObjects.h"

void Account_Splash_Script::start() {
    // The steps only start their tweens and do not wait for them: the bounce starts at 1.5 s, the
    // fade at 1.75 s while the bounce still runs, and the load follows at 4.75 s.
    run(lq::Sequence{}
            .wait(1.5)
            .then([this] {
                // A missing title skips the effect, but the sequence still moves on.
                if (lq::Object* title = SceneLookup(*this).find("Title"))
                    engine().tweens.add(
                        scale_keeping_z(*title, {1, 1}).duration(0.5f).ease(lq::Ease::OutBounce));
            })
            .wait(0.25)
            .then([this] {
                if (lq::Object* title = SceneLookup(*this).find("Title"))
                    engine().tweens.add(lq::tween::fade(*title, 1).duration(0.15f));
            })
            .wait(3)
            .then([this] { engine().scenes.load(engine().scenes.next_index()); }));
}

LQ_REGISTER(Account_Splash_Script) {}
