/*
 * Keeps the setting as an integer in the store; a value other than 1 reads as off.
 */
#include "game/shell/ColourNamesSetting.h"

bool colour_names_on(lq::Engine& engine) {
    return engine.store().get_int(store_key::kColourNames) == 1;
}

void set_colour_names_on(lq::Engine& engine, bool on) {
    engine.store().set_int(store_key::kColourNames, on ? 1 : 0);
}
