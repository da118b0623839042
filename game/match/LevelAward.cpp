/*
 * Shows a star card once per scene load, driven by polling. start hides the card and finds the
 * match script; update then waits for that script's completion flag and calls show, which pops the
 * card, starts the count and queues the card's exit. Without a script or a card nothing appears.
 */
#include "game/match/LevelAward.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/match/Match_Mode_Script.h"
#include "game/match/StarAward.h"
#include "game/shell/CountUp.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneObjects.h"

void LevelAward::start() {
    if (lq::Object* c = card.get()) c->set_active(false);
    script_ = SceneLookup(*this).only<Match_Mode_Script>();
}

void LevelAward::update() {
    const Match_Mode_Script* script = script_.get();
    if (shown_ || !script || !script->all_nail_main_helper) return;
    // The completion flag stays set, so without this latch the next frame would pop the card
    // again.
    shown_ = true;
    show(stars_for_level(GameManager::Instance().current_level_name));
}

void LevelAward::show(int stars) {
    lq::Object* c = card.get();
    if (!c) return;
    c->set_active(true);
    c->transform().set_local_scale({0.2f, 0.2f, 1});
    auto& tweens = engine().tweens;
    tweens.add(lq::tween::scale(*c, {1, 1, 1}).duration(kPopSeconds).ease(lq::Ease::OutBack));
    lq::Object* label = amount.get();
    if (auto* counter = label ? label->get<CountUp>() : nullptr)
        counter->count(0, stars, kCountSeconds);
    // The wait starts along with the pop and the 0.9 s count, so the final number stands for about
    // 2.3 s.
    run(lq::Sequence{}.wait(kShownSeconds).then([this, &tweens] {
        if (lq::Object* c = card.get())
            tweens.add(lq::tween::scale(*c, {0, 0, 1})
                           .duration(kPopSeconds)
                           .ease(lq::Ease::InBack)
                           .on_complete([c = lq::Ref<lq::Object>(c)] {
                               if (lq::Object* o = c.get()) o->set_active(false);
                           }));
    }));
}

LQ_REGISTER(LevelAward) {
    r.field("card", &LevelAward::card).field("amount", &LevelAward::amount);
}
