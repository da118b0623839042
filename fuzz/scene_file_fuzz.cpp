// libFuzzer target: any bytes given to the scene loader build a scene or
// give one error, never a crash or a leak; a scene that loads plays a few
// frames, with its drawing collected and its painting done on the CPU
// canvas, as a headless run would. The game's own script classes are
// linked in, so mutations of real scene files reach their fields and
// bindings; sprites resolve against the real asset folders.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_collector.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One library for the whole run: pictures are read once, not per input.
    static lq::Log asset_log;
    static const bool quiet = (asset_log.set_echo(false), true);
    (void)quiet;
    static lq::AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, asset_log);
    lq::SilentAudio audio(&assets);
    lq::CpuOffscreen offscreen;
    lq::Engine engine;
    engine.log.set_echo(false);
    engine.provide<lq::AssetLibrary>(&assets);
    engine.provide<lq::AudioBackend>(&audio);
    engine.provide<lq::Offscreen>(&offscreen);
    engine.set_store(std::make_unique<lq::MemoryStore>());
    std::string text(reinterpret_cast<const char*>(data), size);
    lq::SceneLoadResult result = lq::load_scene_text(text, "fuzz.json", 0, engine);
    if (!result.scene == result.error.empty()) __builtin_trap();
    if (!result.scene) return 0;
    engine.open_scene(std::move(result.scene));
    for (int frame = 0; frame < 4; ++frame) {
        engine.step(1.0 / 60.0);
        lq::DrawList list;
        lq::collect_frame(engine, list);
        engine.end_frame();
    }
    return 0;
}
