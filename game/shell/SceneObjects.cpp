/*
 * Wraps the engine's lookups so that a miss leaves a log line with the script's registered name in
 * front. A null parent returns before the log, so one missing object gives one line, not one per
 * link of a chain.
 */
#include "game/shell/SceneObjects.h"

#include "engine/scene/registry.h"

SceneLookup::SceneLookup(const lq::Component& script)
    : engine_(script.engine()), script_(lq::Registry::global().name_of(script)) {}

lq::Object* SceneLookup::find(std::string_view name) const {
    lq::Object* found = engine_.find(name);
    if (!found) log("no object \"" + std::string(name) + "\"");
    return found;
}

lq::Object* SceneLookup::child(lq::Object* parent, std::size_t index) const {
    if (!parent) return nullptr;
    lq::Object* found = parent->child(index);
    if (!found) log("\"" + parent->path() + "\" has no child " + std::to_string(index));
    return found;
}

void SceneLookup::log(const std::string& what) const {
    engine_.log.line(std::string(script_) + ": " + what);
}
