// libFuzzer target: any text given as the game's settings file gives
// settings with the bad entries left empty, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "game/shell/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::Log log;
    log.set_echo(false);
    std::string text(reinterpret_cast<const char*>(data), size);
    GameSettings settings = GameSettings::parse(text, LACQUER_ASSET_DIR "/settings.json", log);
    (void)settings;
    return 0;
}
