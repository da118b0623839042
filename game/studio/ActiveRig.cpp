/*
 * Turns the current GameManager mode into a script class name, then scans the components of the
 * live objects and answers only if exactly one NailRig is of that class.
 */
#include "game/studio/ActiveRig.h"

#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/studio/NailRig.h"

NailRig* active_rig(lq::Engine& engine, std::string_view script) {
    const std::string& mode = GameManager::Instance().mode;
    const char* script_class = mode == design_mode::kFree    ? "Free_Mode_Script"
                               : mode == design_mode::kMatch ? "Match_Mode_Script"
                                                             : nullptr;
    // Returns before the scan and without a log line: a mode that has no design script is not an
    // error.
    if (!script_class) return nullptr;
    // By registered name, so that the studio needs no header of a mode
    // script that is built elsewhere.
    const lq::TypeInfo* type = lq::Registry::global().find(script_class);
    std::vector<NailRig*> found;
    // A class that was never registered leaves the list empty, so it ends in the same log line as
    // a scene without the script, with a count of 0.
    if (type)
        engine.for_each_live_object([&](lq::Object& o) {
            for (auto& c : o.components())
                if (!c->destroyed() && type->is(*c))
                    if (auto* rig = dynamic_cast<NailRig*>(c.get())) found.push_back(rig);
        });
    if (found.size() == 1) return found.front();
    engine.log.line(std::string(script) + ": " + std::to_string(found.size()) + " " + script_class +
                    " in the scene, expected one");
    return nullptr;
}
