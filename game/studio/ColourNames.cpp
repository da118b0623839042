#include "game/studio/ColourNames.h"

#include <array>

#include "game/shell/ColorText.h"

namespace {

constexpr lq::Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Symbols are paired so that neighbours on the panels, and colours that
// are easily confused (the reds and pinks, the greens, the blues and
// purples), never share a shape family.
const std::array<ColourName, 12> kNames = {{
    {rgb(0xe0, 0x24, 0x3c), {"colour.cherry_red", "Cherry red"}, "Colour_Symbol_Heart"},
    {rgb(0xff, 0x69, 0xb4), {"colour.hot_pink", "Hot pink"}, "Colour_Symbol_Star"},
    {rgb(0xff, 0x7f, 0x50), {"colour.coral", "Coral"}, "Colour_Symbol_Triangle"},
    {rgb(0xf4, 0xd0, 0x3f), {"colour.sunflower", "Sunflower"}, "Colour_Symbol_Sun"},
    {rgb(0x98, 0xe2, 0xc6), {"colour.mint", "Mint"}, "Colour_Symbol_Diamond"},
    {rgb(0x21, 0xb0, 0x8f), {"colour.emerald", "Emerald"}, "Colour_Symbol_Square"},
    {rgb(0x5d, 0xad, 0xe2), {"colour.sky_blue", "Sky blue"}, "Colour_Symbol_Drop"},
    {rgb(0x1f, 0x3a, 0x93), {"colour.navy", "Navy"}, "Colour_Symbol_Moon"},
    {rgb(0xb5, 0x7e, 0xdc), {"colour.lavender", "Lavender"}, "Colour_Symbol_Plus"},
    {rgb(0x7d, 0x3c, 0x98), {"colour.plum", "Plum"}, "Colour_Symbol_Hexagon"},
    {rgb(0xe8, 0xc4, 0xa8), {"colour.nude", "Nude"}, "Colour_Symbol_Bolt"},
    {rgb(0xff, 0xff, 0xff), {"colour.white", "White"}, "Colour_Symbol_Cloud"},
}};

}  // namespace

std::span<const ColourName> colour_names() {
    return kNames;
}

const ColourName* colour_name_of(lq::Color colour) {
    for (const ColourName& entry : kNames)
        if (same_color(entry.colour, colour)) return &entry;
    return nullptr;
}
