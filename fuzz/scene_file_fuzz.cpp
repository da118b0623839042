// libFuzzer target: any bytes given to the scene loader build a scene or
// give one error, never a crash or a leak. The game's own script classes
// are linked in, so mutations of real scene files reach their fields and
// bindings; sprites resolve against the real asset folders.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/runtime/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One library for the whole run: pictures are read once, not per input.
    static lq::Log asset_log = [] {
        lq::Log log;
        log.set_echo(false);
        return log;
    }();
    static lq::AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, asset_log);
    lq::Engine engine;
    engine.log.set_echo(false);
    engine.provide<lq::AssetLibrary>(&assets);
    std::string text(reinterpret_cast<const char*>(data), size);
    lq::SceneLoadResult result = lq::load_scene_text(text, "fuzz.json", 0, engine);
    if (!result.scene == result.error.empty()) __builtin_trap();
    return 0;
}
