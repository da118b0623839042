#include "game/shell/Account_Splash_Script.h"

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/shell/SceneObjects.h"

namespace {
constexpr const char* kScript = "Account_Splash_Script";
}

void Account_Splash_Script::start() {
    run(lq::Sequence{}
            .wait(1.5)
            .then([this] {
                if (lq::Object* title = find_object(engine(), kScript, "Title")) {
                    float z = title->transform().local_scale().z;
                    engine().tweens.add(lq::tween::scale(*title, {1, 1, z})
                                            .duration(0.5f)
                                            .ease(lq::Ease::OutBounce));
                }
            })
            .wait(0.25)
            .then([this] {
                if (lq::Object* title = find_object(engine(), kScript, "Title"))
                    engine().tweens.add(lq::tween::fade(*title, 1).duration(0.15f));
            })
            .wait(3)
            .then([this] { engine().scenes.load(engine().scenes.next_index()); }));
}

LQ_REGISTER(Account_Splash_Script) {}
