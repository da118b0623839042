// libFuzzer target: any text given as the advertising catalogue
// (ads/house.json) is read whole or refused with one message naming the
// file, never a crash or a JSON exception; a catalogue that reads plays its
// first video on a screen for a second of frames, pictures and all, and
// the video ends exactly once when the screen is left.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/platform/house_catalogue.h"
#include "engine/platform/house_video.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_collector.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lq::Log asset_log;
    static const bool quiet = (asset_log.set_echo(false), true);
    (void)quiet;
    static lq::AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, asset_log);

    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    lq::HouseCatalogue catalogue = lq::parse_house_catalogue(text, "house.json", error);
    if (!error.empty()) {
        if (error.rfind("house.json: ", 0) != 0) __builtin_trap();
        if (!catalogue.natives.empty() || !catalogue.videos.empty()) __builtin_trap();
        return 0;
    }
    for (const lq::HouseVideo& video : catalogue.videos)
        if (video.slides.empty() || !std::isfinite(video.seconds)) __builtin_trap();
    if (catalogue.videos.empty()) return 0;

    lq::Engine engine;
    engine.log.set_echo(false);
    engine.provide<lq::AssetLibrary>(&assets);
    engine.open_scene(std::make_unique<lq::Scene>("screen", 6));
    int ended = 0;
    lq::play_house_video(engine, assets, catalogue.videos.front(), catalogue.video_art, "fuzz",
                         [&](bool) { ++ended; });
    for (int frame = 0; frame < 60; ++frame) {
        engine.step(1.0 / 60.0);
        lq::DrawList list;
        lq::collect_frame(engine, list);
        engine.end_frame();
    }
    engine.open_scene(std::make_unique<lq::Scene>("next", 7));
    for (int frame = 0; frame < 2; ++frame) {
        engine.step(1.0 / 60.0);
        engine.end_frame();
    }
    if (ended != 1) __builtin_trap();
    return 0;
}
