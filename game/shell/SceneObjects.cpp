#include "game/shell/SceneObjects.h"

lq::Object* find_object(lq::Engine& engine, std::string_view script, std::string_view name) {
    lq::Object* found = engine.find(name);
    if (!found) engine.log.line(std::string(script) + ": no object \"" + std::string(name) + "\"");
    return found;
}

lq::Object* child_of(lq::Engine& engine, std::string_view script, lq::Object& parent,
                     std::size_t index) {
    lq::Object* found = parent.child(index);
    if (!found)
        engine.log.line(std::string(script) + ": \"" + parent.path() + "\" has no child " +
                        std::to_string(index));
    return found;
}

void log_missing_component(lq::Engine& engine, std::string_view script, const lq::Object& object,
                           std::string_view kind) {
    engine.log.line(std::string(script) + ": \"" + object.path() + "\" has no " +
                    std::string(kind));
}
