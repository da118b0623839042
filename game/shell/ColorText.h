#pragma once
// Colours cross screens and the store as text, "RGBA(1.000, 0.500, 0.000,
// 1.000)": match mode stores a level's colours this way and compares the
// player's choice with the target by that text. Where the game compares
// colours as values (the palette's draws, the painted-polish check) it uses
// same_color, whose threshold is the one the stored designs were judged by.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// Always a dot as the decimal separator, whatever the process's locale.
std::string color_text(lq::Color color);

// The colour a color_text wrote; nullopt for any other text, so a damaged
// store value never becomes a colour by accident.
std::optional<lq::Color> parse_color_text(std::string_view text);

// The squared differences of the four channels sum below 9.99999944e-11.
bool same_color(lq::Color a, lq::Color b);
