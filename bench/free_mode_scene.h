#pragma once
// Free mode's shipped scene opened on an engine the benchmark has set up,
// as the mode selection opens it; a scene that cannot load skips the
// benchmark with the loader's reason.
#include <benchmark/benchmark.h>

#include <utility>

#include "engine/assets/scene_file.h"
#include "engine/runtime/engine.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"

namespace bench {

inline bool open_free_mode(lq::Engine& engine, benchmark::State& state) {
    GameManager::Instance().mode = design_mode::kFree;
    lq::SceneLoadResult loaded =
        lq::load_scene_file(LACQUER_ASSET_DIR "/scenes/free.json", screen::kFreeMode, engine);
    if (!loaded.scene) {
        state.SkipWithError(loaded.error.c_str());
        return false;
    }
    engine.open_scene(std::move(loaded.scene));
    return true;
}

}  // namespace bench
