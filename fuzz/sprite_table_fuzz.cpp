// libFuzzer target: any text given as the sprite table (art/sprites.json,
// each sprite's pivot and pixels per unit) gives every sprite a usable
// layout, the entries that are wrong said and left at their defaults, and
// the sprites it names draw; never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = lq::fuzz::fresh_folder("sprite-table");
    lq::fuzz::write_file(folder / "art" / "sprites.json", data, size);
    lq::Log log;
    log.set_echo(false);
    lq::AssetLibrary assets(folder.string(), LACQUER_BUILT_ASSET_DIR, log);

    // The names the table gives, and two the game always draws.
    std::vector<std::string> names = {"Ad_Close", "Mode_Match"};
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_object())
        for (auto& [name, entry] : doc.items())
            if (names.size() < 16) names.push_back(name);
    for (const std::string& name : names) {
        const lq::Sprite* sprite = assets.sprite(name);
        if (!sprite || !sprite->texture) __builtin_trap();
        if (!(sprite->pixels_per_unit > 0) || !std::isfinite(sprite->pixels_per_unit) ||
            !std::isfinite(sprite->pivot.x) || !std::isfinite(sprite->pivot.y))
            __builtin_trap();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
