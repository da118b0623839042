/*
 * Reads the command line in one pass from left to right, filling an Options whose fields start at
 * their defaults. Small helpers each judge the text of one value. The pass stops at the first bad
 * argument, but options set before it stay in the result, so a caller must look at error first.
 * When an option is repeated, the later value replaces the earlier one.
 */
#include "engine/platform/options.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace lq {
namespace {

// from_chars skips no spaces, takes no plus sign and reports a number too large for T as an error.
// It stops at the first character it cannot use, so the end check is what refuses "12x", though
// out already holds 12 by then.
template <class T>
bool whole_number(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. width and height are written only once both pass, so a refused size
// leaves them alone.
bool parse_size(std::string_view text, int& width, int& height) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!whole_number(text.substr(0, x), w) || !whole_number(text.substr(x + 1), h)) return false;
    // Large enough to show something, small enough for any texture limit.
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

// Refusing slashes and a leading dot means a name such as "../other" cannot point outside the
// scenes folder. The cast is needed because isalnum is undefined for negative char values.
bool is_scene_name(std::string_view text) {
    if (text.empty() || text.front() == '.') return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// Two or three lower-case letters; whether the game has its table is known
// only once the assets are found.
bool is_language_code(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--offline") {
            o.offline = true;
            continue;
        }
        // An option with a value must be listed here and have its own branch below: left out here
        // it is reported as unknown, and without a branch its value would be parsed as a size.
        bool takes_value = arg == "--script" || arg == "--data-dir" || arg == "--seed" ||
                           arg == "--scene" || arg == "--size" || arg == "--screenshot-dir" ||
                           arg == "--ads" || arg == "--language";
        if (!takes_value) return fail("unknown option \"" + arg + "\"");
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--script") {
            o.script = value;
        } else if (arg == "--ads") {
            if (value != "slow" && value != "ready" && value != "none")
                return fail("--ads takes slow, ready or none, not \"" + value + "\"");
            o.ads = value;
        } else if (arg == "--language") {
            if (!is_language_code(value))
                return fail("--language takes a language's code such as en, es or de, not \"" +
                            value + "\"");
            o.language = value;
        } else if (arg == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            o.data_dir = value;
        } else if (arg == "--screenshot-dir") {
            if (value.empty()) return fail("--screenshot-dir needs a folder");
            o.screenshot_dir = value;
        } else if (arg == "--seed") {
            // Unsigned, so "-1" is refused, as is anything above 18446744073709551615.
            std::uint64_t seed = 0;
            if (!whole_number(value, seed))
                return fail("--seed needs a whole number, not \"" + value + "\"");
            o.seed = seed;
        } else if (arg == "--scene") {
            int index = 0;
            // A number is tried first, so "12" is a build index and not a file name. "-3" also
            // parses and is refused below, although the name check would let it through.
            if (whole_number(value, index)) {
                if (index < 0) return fail("--scene needs a build index of 0 or more");
                o.scene_index = index;
                // A name, when set, outranks the index, so one from an earlier --scene must be
                // forgotten for this index to count.
                o.scene_name.clear();
            } else if (is_scene_name(value)) {
                o.scene_name = value;
            } else {
                return fail("--scene needs a build index or a scene file's name, not \"" + value +
                            "\"");
            }
        } else if (!parse_size(value, o.width, o.height)) {
            // Only --size gets this far, and a good size was already stored by the condition
            // itself.
            return fail("--size needs WIDTHxHEIGHT between 16 and 16384, not \"" + value + "\"");
        }
    }
    return result;
}

// The defaults quoted here repeat those in Options by hand, so change both together.
std::string usage_text() {
    return "usage: lacquer [--headless] [--script FILE] [--data-dir DIR] [--seed N]\n"
           "               [--scene N|NAME] [--size WxH] [--screenshot-dir DIR] [--offline]\n"
           "               [--ads slow|ready|none] [--language en|es|de]\n"
           "\n"
           "  --headless            no window and no sound; a fixed 1/60 s step, as fast as it "
           "goes\n"
           "  --script FILE         play an automation script, then exit (0 held, 1 failed, 2 "
           "unreadable)\n"
           "  --data-dir DIR        where the store lives (default $XDG_DATA_HOME/lacquer)\n"
           "  --seed N              make every random draw repeatable\n"
           "  --scene N|NAME        open build index N (default 0), or assets/scenes/NAME.json\n"
           "  --size WxH            window (or headless frame) size in pixels (default 1280x720)\n"
           "  --screenshot-dir DIR  where saved pictures go (default Pictures/Lacquer)\n"
           "  --offline             the device reports no internet\n"
           "  --ads slow|ready|none the built-in advertisements fill as a real network would\n"
           "                        (default), at once, or never\n"
           "  --language en|es|de   speak English, Spanish or German this run (default: the\n"
           "                        language chosen in the menu, else the system's)\n"
           "  --help                this text\n"
           "\n"
           "In the window: mouse or touch to play, Esc as a phone's back key, F11 for full\n"
           "screen. To quit, close the window or press Ctrl+Q.\n";
}

}  // namespace lq
