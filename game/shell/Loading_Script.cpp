/*
 * Plays the loading bar, then opens the next screen: start passes load_destination as the bar's
 * last step, and route turns the stored name into a build index. The name is read only when the
 * bar ends.
 */
#include "game/shell/Loading_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/SceneObjects.h"

void Loading_Script::start() {
    run(loading_bar::sequence(SceneLookup(*this), loading_bar::kLoadingScreenPause,
                              [this] { load_destination(); }));
}

std::optional<int> Loading_Script::route(const std::string& scene_name, int current_index) {
    // The spa is the screen right after this one in build order: from index 3 it is 4. Moving
    // either screen breaks this.
    if (scene_name == destination::kSpa) return current_index + 1;
    if (scene_name == destination::kMatchSelect) return screen::kMatchSelection;
    if (scene_name == destination::kFreeSelect) return screen::kFreeMode;
    if (scene_name == destination::kSelection) return screen::kModeSelection;
    return std::nullopt;
}

void Loading_Script::load_destination() {
    const std::string& name = GameManager::Instance().scene_name;
    // Tests for a value, not for non-zero, so index 0 would count.
    if (auto index = route(name, engine().scenes.current_index())) {
        engine().scenes.load(*index);
        return;
    }
    SceneLookup(*this).log("no screen for scene_name \"" + name + "\"; opening the main menu");
    engine().scenes.load(screen::kMainMenu);
}

LQ_REGISTER(Loading_Script) {}
