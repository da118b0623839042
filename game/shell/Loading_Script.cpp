#include "game/shell/Loading_Script.h"

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"

namespace {
constexpr const char* kScript = "Loading_Script";
}

void Loading_Script::start() {
    run(loading_bar::sequence(*this, kScript, loading_bar::kLoadingScreenPause,
                              [this] { load_destination(); }));
}

std::optional<int> Loading_Script::route(const std::string& scene_name, int current_index) {
    if (scene_name == "spa") return current_index + 1;
    if (scene_name == "match_Select") return 6;
    if (scene_name == "free_select") return 8;
    if (scene_name == "selection") return 5;
    return std::nullopt;
}

void Loading_Script::load_destination() {
    const std::string& name = GameManager::Instance().scene_name;
    if (auto index = route(name, engine().scenes.current_index())) {
        engine().scenes.load(*index);
        return;
    }
    engine().log.line(std::string(kScript) + ": no screen for scene_name \"" + name +
                      "\"; staying here");
}

LQ_REGISTER(Loading_Script) {}
