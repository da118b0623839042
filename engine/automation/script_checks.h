#pragma once
// The expect-* commands: each compares one piece of game state with what
// the script expects and says what it saw when they differ.
#include <cstddef>
#include <string>

#include "engine/automation/script.h"

namespace lq {

class Engine;

struct CheckState {
    std::size_t sounds_seen = 0;  // audio starts already consumed by expect-played
};

// A number as the script's messages show it: up to four decimals, no
// trailing zeros.
std::string number_text(double v);

// "" when the expectation held; else "expected ..., saw ...".
std::string check_expectation(const ScriptCommand& command, Engine& engine, CheckState& state);

}  // namespace lq
