// libFuzzer target: any bytes found as a sprite's picture are read as the
// game reads its sprites (the size from the header when the sprite is
// named, the pixels when it is first drawn) or refused, never a crash; a
// picture that reads has the size its header gave.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "fuzz/fuzz_folder.h"

// Headers past a large sprite sheet's size are measured, not read whole:
// the pictures a run holds are bounded by memory, not by their headers.
constexpr long long kLargestRead = 1 << 21;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = lq::fuzz::fresh_folder("picture");
    lq::fuzz::write_file(folder / "built" / "sprites" / "Fuzz.png", data, size);
    lq::Log log;
    log.set_echo(false);
    lq::AssetLibrary assets((folder / "source").string(), (folder / "built").string(), log);
    const lq::Sprite* sprite = assets.sprite("Fuzz");
    if (!sprite || !sprite->texture) __builtin_trap();
    const lq::Texture& texture = *sprite->texture;
    if (texture.reread && static_cast<long long>(texture.width) * texture.height <= kLargestRead) {
        std::vector<std::uint8_t> pixels;
        if (texture.reread(pixels) &&
            pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4)
            __builtin_trap();
    }
    lq::Image image;
    const std::string path = (folder / "built" / "sprites" / "Fuzz.png").string();
    int width = 0, height = 0;
    if (lq::read_png_size(path, width, height) &&
        static_cast<long long>(width) * height <= kLargestRead && lq::read_png(path, image) &&
        (image.width != width || image.height != height))
        __builtin_trap();
    std::filesystem::remove_all(folder);
    return 0;
}
