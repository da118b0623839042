#pragma once
// A name and a symbol for every colour of the game's palette
// (assets/scenes/palette.md), so that a player who sees two colours alike
// can still tell them apart: the symbols are shapes, distinct without
// colour, drawn white in a dark outline so they read on any polish.
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/string_table.h"

struct ColourName {
    lq::Color colour;
    lq::Wording name;    // "Cherry red"
    const char* symbol;  // its sprite, "Colour_Symbol_Heart"
};

// The palette's twelve colours, in its order.
std::span<const ColourName> colour_names();

// The entry of `colour` (equal by value, as the game compares colours);
// null for a colour outside the palette.
const ColourName* colour_name_of(lq::Color colour);
