// libFuzzer target: any bytes given to the scene loader build a scene or
// give one error, never a crash or a leak; a scene that loads plays a
// second of frames, with its drawing collected and its painting done on the
// CPU canvas, as a headless run would, while a pointer presses, drags and
// lets go over it (where the input's own bytes say), so that its buttons
// and bindings fire. The game's own script classes are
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
    // The pointer follows the input's bytes: a press every few frames at a
    // place across the screen, dragged a little, then let go.
    std::uint32_t state = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) state = (state ^ data[i]) * 16777619u;
    auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 8; };
    lq::Vec2 at{0, 0};
    for (int frame = 0; frame < 60; ++frame) {
        const int phase = frame % 6;
        if (phase == 0)
            at = {static_cast<float>(next() % 1800) / 100 - 9,
                  static_cast<float>(next() % 1000) / 100 - 5};
        if (phase == 2) at = at + lq::Vec2{0.3f, -0.2f};
        engine.pointer.feed(engine.camera.world_to_screen(at), phase < 4);
        engine.step(1.0 / 60.0);
        lq::DrawList list;
        lq::collect_frame(engine, list);
        engine.end_frame();
    }
    return 0;
}
