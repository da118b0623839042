#pragma once
// Stars a completed level adds to the balance: later levels pay more. The
// award is given on every completion, replays included, and only to the
// twenty levels the level list can hold; any other tile name earns nothing.
#include <string_view>

int stars_for_level(std::string_view level_name);
