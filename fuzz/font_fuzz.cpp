// libFuzzer target: any bytes found as one of the game's fonts draw its
// texts (in that font, or in the built-in one when it cannot be opened),
// outlined and wrapped as the interface draws them; never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = lq::fuzz::fresh_folder("font");
    const std::string path = (folder / "Fuzz.ttf").string();
    lq::fuzz::write_file(path, data, size);
    lq::Log log;
    log.set_echo(false);
    {
        lq::SdlTextRasterizer rasterizer(log);
        if (!rasterizer.available()) return 0;
        lq::TextStyle style;
        style.font = "Fuzz";
        style.font_path = path;
        style.pixel_size = 24;
        for (int outline : {0, 3}) {
            style.outline = outline;
            style.wrap_width = outline ? 200 : 0;
            lq::Texture out;
            std::string error;
            if (!rasterizer.render("Accept \xE2\x98\x85\nPrivacy Policy", style, out, error))
                __builtin_trap();  // the built-in font always draws
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
