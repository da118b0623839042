/*
 * Plays the sound before looking for "DepthMask", so a call in a scene without one is still heard
 * but leaves no mark; a failed copy ends the same way.
 */
#include "game/spa/FinalScene.h"

#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

void FinalScene::AddMask(float x, float y) {
    const SceneLookup scene(*this);
    engine().log.line("Rect Start");
    play_sound(scene, "eatingsound");
    lq::Object* mask = scene.find("DepthMask");
    if (!mask) return;
    lq::Object* copy = engine().instantiate(*mask, nullptr);
    if (!copy) return;
    copy->transform().set_position({x, y, 0});
    copy->transform().set_rotation({0, 0, 0});
}

LQ_REGISTER(FinalScene) {
    r.op("AddMask", &FinalScene::AddMask);
}
