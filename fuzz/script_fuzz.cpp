// libFuzzer target: any text given to the script parser gives either
// commands or one error naming a line, never a crash, and the line numbers
// it reports are ones the text has.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/automation/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    lq::ParsedScript script = lq::parse_script(text);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (script.error.empty() != (script.error_line == 0)) __builtin_trap();
    if (!script.error.empty() && (!script.commands.empty() || script.error_line > lines))
        __builtin_trap();
    int previous = 0;
    for (const lq::ScriptCommand& c : script.commands) {
        if (c.line <= previous || c.line > lines) __builtin_trap();
        previous = c.line;
    }
    return 0;
}
