// libFuzzer target: any text given to the script parser gives either
// commands or one error naming a line, never a crash, and the line numbers
// it reports are ones the text has. A script that parses is then played
// against the running game, headless and on a store of its own, as
// `lacquer --headless --script` plays it: it may fail its expectations,
// but never crash the game. Only scripts of a few seconds of game time are
// played, and none that waits for a log line in real time.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "engine/automation/script.h"
#include "engine/automation/script_runner.h"
#include "engine/platform/app.h"
#include "fuzz/fuzz_folder.h"

namespace {

constexpr double kMostPlayedFrames = 600;

bool short_enough(const std::vector<lq::ScriptCommand>& commands) {
    double frames = 0;
    for (const lq::ScriptCommand& c : commands) {
        if (c.op == lq::ScriptOp::await_log) return false;
        if (c.op == lq::ScriptOp::wait) frames += c.number * 60;
        frames += c.count > 0 ? c.count : 0;
        frames += 2;
    }
    return frames <= kMostPlayedFrames;
}

}  // namespace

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
    if (!script.error.empty() || !short_enough(script.commands)) return 0;

    const auto folder = lq::fuzz::fresh_folder("script");
    lq::Options options;
    options.headless = true;
    options.data_dir = (folder / "data").string();
    options.screenshot_dir = (folder / "pictures").string();
    options.seed = 1;
    options.ads = "ready";
    {
        lq::App app(options);
        std::string error;
        if (!app.start(false, error)) __builtin_trap();
        std::ostream nowhere(nullptr);
        lq::ScriptRunner(app, nowhere).run(script.commands);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
