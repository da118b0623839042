/*
 * Finds the scene's one NailRig and hands it out only if it serves the mode GameManager is in.
 */
#include "game/studio/ActiveRig.h"

#include <string>

#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/NailRig.h"

NailRig* active_rig(const lq::Component& asker) {
    const std::string& mode = GameManager::Instance().mode;
    if (mode != design_mode::kFree && mode != design_mode::kMatch) return nullptr;
    const SceneLookup scene(asker);
    NailRig* rig = scene.only<NailRig>();
    // A missing rig returns here too, because the message below reads the rig's paint mode.
    if (!rig || rig->paint_mode() == mode) return rig;
    scene.log("the scene's design script serves mode \"" + std::string(rig->paint_mode()) +
              "\", but GameManager.mode is \"" + mode + "\"");
    return nullptr;
}
