/*
 * Turns script text into a list of commands, or into one error with its line number. parse_script
 * cuts the text into lines, looks up the first word of each in the command table and lets
 * parse_arguments choose the CommandParser calls for that command. These share one Words cursor by
 * reference, and each call takes off what it reads, so the order of calls is the order of the
 * arguments. Argument errors travel as strings, where an empty one means success. The first error
 * ends the parse.
 */
#include "engine/automation/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

namespace lq {

// Writes the path back in the form parse_object_path reads: name Star_Panel with children 3 and 0
// gives "Star_Panel/3/0".
std::string ObjectPath::text() const {
    std::string t = name;
    for (int i : children) t += "/" + std::to_string(i);
    return t;
}

bool ScriptCommand::needs_open_scene() const {
    switch (op) {
        case ScriptOp::set_store:
        case ScriptOp::dump_store:
        case ScriptOp::log:
            return false;
        // A new command counts as needing a scene until it is listed above.
        default:
            return true;
    }
}

namespace {

// The carriage return is included because lines are cut at '\n' alone; without it, a file with
// "\r\n" line ends would leave a stray '\r' on each line's last word.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The result is a view into the same characters, so it lives no longer than the text it was cut
// from.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// A comment starts at a # that begins the line or follows a space, so that
// names and texts may still hold a # of their own.
std::string_view strip_comment(std::string_view line) {
    // For "log a#b # note" the first # follows a letter and stays, and the second follows a space,
    // leaving "log a#b ". This runs before words are read, so a TEXT argument cannot hold a #
    // after a space, even inside quotes.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || is_space(line[i - 1]))) return line.substr(0, i);
    return line;
}

// Reads a command line's words one by one; texts take the rest of it.
class Words {
  public:
    // Keeps a view and no copy, so the line must outlive this object. The rest is kept trimmed
    // from here on, which is why an empty rest_ means that no word is left.
    explicit Words(std::string_view line) : rest_(trim(line)) {}

    bool next(std::string_view& word) {
        // At the end of the line the caller's word is left as it was.
        if (rest_.empty()) return false;
        std::size_t end = 0;
        while (end < rest_.size() && !is_space(rest_[end])) ++end;
        word = rest_.substr(0, end);
        rest_ = trim(rest_.substr(end));
        return true;
    }
    bool done() const { return rest_.empty(); }
    // The rest of the line as a text; `""` alone is the empty text.
    std::string take_text() {
        // Runs of blanks inside the text survive, since only the ends were trimmed. Afterwards
        // done() is true.
        std::string text(rest_);
        rest_ = {};
        return text == "\"\"" ? std::string() : text;
    }

  private:
    std::string_view rest_;
};

// A word of the script echoed in a message, in quotes; a long one is cut,
// so that a runaway line does not become a runaway message.
std::string quoted(std::string_view word) {
    constexpr std::size_t kLongestEcho = 60;
    if (word.size() <= kLongestEcho) return "\"" + std::string(word) + "\"";
    // The cut word is followed by its full length, so a word of 500 characters shows its first 60
    // and then "(500 characters)".
    return "\"" + std::string(word.substr(0, kLongestEcho)) + "...\" (" +
           std::to_string(word.size()) + " characters)";
}

// Succeeds only when the whole word is one finite decimal number; on failure out keeps its old
// value.
bool parse_number(std::string_view word, double& out) {
    if (word.empty() || word.size() > 64) return false;
    // strtod needs a terminating zero, which a view into the middle of the script does not have.
    std::string copy(word);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    double v = std::strtod(copy.c_str(), &end);
    // strtod also reads hex floats, infinities and NaN; scripts mean plain decimals.
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(v)) return false;
    // strtod reads "0x10" to its end as 16, so the test above lets it through and the letter x has
    // to be looked for.
    if (copy.find_first_of("xX") != std::string::npos) return false;
    out = v;
    return true;
}

// Takes digits with an optional leading minus; a plus sign, a point or an exponent is refused.
// Both bounds are inclusive and must lie within int, as the result is cast to it. On failure out
// is left alone.
bool parse_int(std::string_view word, long long min, long long max, int& out) {
    // Twelve characters hold the longest int, "-2147483648" with 11, and keep the sum in v far
    // from overflowing long long.
    if (word.empty() || word.size() > 12) return false;
    long long v = 0;
    std::size_t i = word[0] == '-' ? 1 : 0;
    // Refuses a lone "-", which would otherwise read as 0.
    if (i == word.size()) return false;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
        v = v * 10 + (word[i] - '0');
    }
    if (word[0] == '-') v = -v;
    if (v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

// Splits at slashes: "Panel/3/0" gives the name Panel and the children 3 and 0. An empty name or
// an empty part, as in "Panel/" or "Panel//1", is refused. out is filled as the parse goes, so it
// may hold half a path after a failure.
bool parse_object_path(std::string_view word, ObjectPath& out) {
    std::size_t slash = word.find('/');
    // Without a slash the position is npos, and substr then takes the whole word.
    out.name = std::string(word.substr(0, slash));
    out.children.clear();
    if (out.name.empty()) return false;
    while (slash != std::string_view::npos) {
        word = word.substr(slash + 1);
        slash = word.find('/');
        int index = 0;
        if (!parse_int(word.substr(0, slash), 0, 1 << 20, index)) return false;
        out.children.push_back(index);
    }
    return true;
}

// Parses the arguments of one command; returns an error text, "" when good.
class CommandParser {
  public:
    // Both references must outlive the parser. The cursor is shared so that parse_script can see
    // afterwards whether words were left over.
    CommandParser(Words& words, ScriptCommand& c) : words_(words), c_(c) {}

    std::string name() {
        std::string_view w;
        if (!words_.next(w)) return "needs an object NAME";
        if (!parse_object_path(w, c_.target))
            return quoted(w) + " is not NAME or NAME/child/child... with child indices";
        return {};
    }
    std::string number(const char* what, double& out) {
        std::string_view w;
        if (!words_.next(w)) return std::string("needs ") + what;
        if (!parse_number(w, out)) return std::string(what) + " must be a number, not " + quoted(w);
        return {};
    }
    // Goes through the double version. When that fails, out becomes 0 instead of keeping its
    // default, which does no harm because the error discards the command.
    std::string number(const char* what, float& out) {
        double v = 0;
        std::string e = number(what, v);
        out = static_cast<float>(v);
        return e;
    }
    // The upper limit is kMostFrames whatever the argument means. When an optional word is absent,
    // out stays untouched, so the caller must put the default there before the call.
    std::string whole(const char* what, int min, int& out, bool optional = false) {
        std::string_view w;
        if (!words_.next(w)) return optional ? std::string() : std::string("needs ") + what;
        if (!parse_int(w, min, kMostFrames, out))
            return std::string(what) + " must be a whole number of at least " +
                   std::to_string(min) + ", not " + quoted(w);
        return {};
    }
    std::string point() {
        std::string e = number("X", c_.point.x);
        return e.empty() ? number("Y", c_.point.y) : e;
    }
    std::string flag() {
        std::string_view w;
        if (!words_.next(w)) return "needs true or false";
        if (w != "true" && w != "false") return "expected true or false, not " + quoted(w);
        c_.flag = w == "true";
        return {};
    }
    std::string word(const char* what) {
        std::string_view w;
        if (!words_.next(w)) return std::string("needs ") + what;
        // A lone "" stands for the empty text here as in take_text, so "expect-sprite NAME \"\""
        // asks for an empty sprite name.
        c_.text = w == "\"\"" ? std::string() : std::string(w);
        return {};
    }
    std::string any_or_number(const char* what, std::optional<float>& out) {
        std::string_view w;
        if (!words_.next(w)) return std::string("needs ") + what;
        if (w == "*") {
            // An empty optional tells check_vector to skip that axis.
            out.reset();
            return {};
        }
        double v = 0;
        if (!parse_number(w, v))
            return std::string(what) + " must be a number or *, not " + quoted(w);
        out = static_cast<float>(v);
        return {};
    }
    // Each step runs only while e is empty, so the words are read in order and the first problem
    // is the one reported.
    std::string expected_vector() {
        std::string e = name();
        if (e.empty()) e = any_or_number("X", c_.x);
        if (e.empty()) e = any_or_number("Y", c_.y);
        // The tolerance is optional: with no word left, the command's default of 0.01 stands.
        if (e.empty() && !words_.done()) {
            e = number("TOL", c_.tolerance);
            if (e.empty() && c_.tolerance < 0) e = "TOL must not be negative";
        }
        return e;
    }
    std::string expected_color() {
        std::string e = name();
        if (e.empty()) e = number("R", c_.color.r);
        if (e.empty()) e = number("G", c_.color.g);
        if (e.empty()) e = number("B", c_.color.b);
        if (e.empty()) e = number("A", c_.color.a);
        if (e.empty() && !words_.done()) {
            e = number("TOL", c_.tolerance);
            if (e.empty() && c_.tolerance < 0) e = "TOL must not be negative";
        }
        return e;
    }
    // The key is stored exactly as written; a "" is not turned into an empty text here.
    std::string key() {
        std::string_view w;
        if (!words_.next(w)) return "needs a KEY";
        c_.key = std::string(w);
        return {};
    }
    // The type word decides which alternative of the store value is set, so the number 5 is kept
    // apart from the string "5".
    std::string store_value() {
        std::string e = key();
        if (!e.empty()) return e;
        std::string_view type;
        if (!words_.next(type)) return "needs a type: int, float or string";
        if (type == "string") {
            // Takes the rest of the line, blanks included. A missing value is accepted and stores
            // the empty string, unlike int and float, which need a word.
            c_.value = words_.take_text();
            return {};
        }
        std::string_view w;
        if (type == "int") {
            int v = 0;
            if (!words_.next(w)) return "needs an int VALUE";
            if (!parse_int(w, -2147483648LL, 2147483647LL, v)) return quoted(w) + " is not an int";
            c_.value = v;
            return {};
        }
        if (type == "float") {
            double v = 0;
            if (!words_.next(w)) return "needs a float VALUE";
            if (!parse_number(w, v)) return quoted(w) + " is not a float";
            c_.value = static_cast<float>(v);
            return {};
        }
        return "the type must be int, float or string, not " + quoted(type);
    }
    // Leaves the label in c_.text, where expect-field picks it up. Only the first dot is checked
    // and it needs a character on both sides: ".Play" and "Menu." are refused, "Menu.Play" passes.
    std::string op_label(const std::string& form = "CLASS.OP") {
        std::string e = word(form.c_str());
        if (!e.empty()) return e;
        std::size_t dot = c_.text.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == c_.text.size())
            return quoted(c_.text) + " is not of the form " + form;
        return {};
    }
    std::string text(bool required) {
        c_.text = words_.take_text();
        if (required && c_.text.empty()) return "needs a TEXT";
        return {};
    }

  private:
    Words& words_;
    ScriptCommand& c_;
};

// Built on the first call and kept. The keys are views of string literals, which last as long as
// the program. A new command needs a row here and a case in parse_arguments.
const std::map<std::string_view, ScriptOp>& commands() {
    static const std::map<std::string_view, ScriptOp> table = {
        {"wait", ScriptOp::wait},
        {"frames", ScriptOp::frames},
        {"tap", ScriptOp::tap},
        {"tap-op", ScriptOp::tap_op},
        {"down", ScriptOp::down},
        {"move", ScriptOp::move},
        {"up", ScriptOp::up},
        {"down-on", ScriptOp::down_on},
        {"move-to", ScriptOp::move_to},
        {"drag", ScriptOp::drag},
        {"wheel", ScriptOp::wheel},
        {"slider", ScriptOp::slider},
        {"back", ScriptOp::back},
        {"set-store", ScriptOp::set_store},
        {"dump-store", ScriptOp::dump_store},
        {"screenshot", ScriptOp::screenshot},
        {"expect-scene", ScriptOp::expect_scene},
        {"expect-active", ScriptOp::expect_active},
        {"expect-sprite", ScriptOp::expect_sprite},
        {"expect-visible", ScriptOp::expect_visible},
        {"expect-pos", ScriptOp::expect_pos},
        {"expect-scale", ScriptOp::expect_scale},
        {"expect-text", ScriptOp::expect_text},
        {"expect-color", ScriptOp::expect_color},
        {"expect-field", ScriptOp::expect_field},
        {"expect-store", ScriptOp::expect_store},
        {"expect-played", ScriptOp::expect_played},
        {"expect-log", ScriptOp::expect_log},
        {"await-log", ScriptOp::await_log},
        {"log", ScriptOp::log},
    };
    return table;
}

// Fills the fields its command uses and returns the first error. Words beyond the expected ones
// are left on the cursor for parse_script to report.
std::string parse_arguments(Words& words, ScriptCommand& c) {
    CommandParser p(words, c);
    switch (c.op) {
        case ScriptOp::wait: {
            std::string e = p.number("S", c.number);
            if (e.empty() && c.number < 0) e = "S must not be negative";
            // As long as the longest `frames` at 60 frames a second.
            if (e.empty() && c.number > kLongestWait)
                e = "S must be at most " + std::to_string(static_cast<int>(kLongestWait)) +
                    " seconds";
            return e;
        }
        case ScriptOp::frames:
            return p.whole("N", 0, c.count);
        case ScriptOp::tap:
        case ScriptOp::down_on:
            return p.name();
        case ScriptOp::tap_op:
            return p.op_label();
        case ScriptOp::down:
            return p.point();
        case ScriptOp::move: {
            // Set before parsing, because whole() leaves the count alone when FRAMES is absent;
            // the same holds for move-to and drag below.
            c.count = 1;
            std::string e = p.point();
            return e.empty() ? p.whole("FRAMES", 1, c.count, true) : e;
        }
        case ScriptOp::move_to: {
            c.count = 1;
            std::string e = p.name();
            return e.empty() ? p.whole("FRAMES", 1, c.count, true) : e;
        }
        case ScriptOp::drag: {
            c.count = 10;
            std::string e = p.point();
            if (e.empty()) e = p.number("X2", c.to.x);
            if (e.empty()) e = p.number("Y2", c.to.y);
            return e.empty() ? p.whole("FRAMES", 1, c.count, true) : e;
        }
        case ScriptOp::wheel:
            return p.number("N", c.number);
        case ScriptOp::up:
        case ScriptOp::back:
        case ScriptOp::dump_store:
            return {};
        case ScriptOp::slider: {
            std::string e = p.name();
            return e.empty() ? p.number("V", c.number) : e;
        }
        case ScriptOp::set_store:
            return p.store_value();
        case ScriptOp::screenshot:
            return p.text(true);
        case ScriptOp::expect_scene:
            // The lower bound lets a script ask for index -1 as well.
            return p.whole("N", -1, c.count);
        case ScriptOp::expect_active:
        case ScriptOp::expect_visible: {
            std::string e = p.name();
            return e.empty() ? p.flag() : e;
        }
        case ScriptOp::expect_sprite: {
            std::string e = p.name();
            return e.empty() ? p.word("SPRITE") : e;
        }
        case ScriptOp::expect_pos:
        case ScriptOp::expect_scale:
            return p.expected_vector();
        case ScriptOp::expect_text: {
            std::string e = p.name();
            // A missing TEXT is taken as the empty text here, while expect-field and expect-store
            // insist on a value.
            return e.empty() ? p.text(false) : e;
        }
        case ScriptOp::expect_color:
            return p.expected_color();
        case ScriptOp::expect_field: {
            std::string e = p.op_label("CLASS.FIELD");
            if (!e.empty()) return e;
            // op_label put the label in c.text, which the value is about to overwrite, so it moves
            // to the key first. check_field relies on the dot that op_label made sure of.
            c.key = c.text;
            // Has to come before text(), which would accept a missing value as an empty one. A
            // written "" still counts as a word, so done() is false for it.
            if (words.done()) return "needs a VALUE (\"\" for the empty text)";
            return p.text(false);
        }
        case ScriptOp::expect_store: {
            std::string e = p.key();
            if (!e.empty()) return e;
            if (words.done()) return "needs a VALUE (\"\" for the empty text)";
            return p.text(false);
        }
        case ScriptOp::expect_played:
            return p.word("SOUND");
        case ScriptOp::expect_log:
        case ScriptOp::await_log:
            return p.text(true);
        case ScriptOp::log:
            return p.text(false);
    }
    // Reached when a command is in the table but has no case above.
    return "unhandled command";
}

}  // namespace

// An empty text, or one of blanks and comments alone, is a good script with no commands. Otherwise
// the result holds either the commands or the error, not both.
ParsedScript parse_script(std::string_view text) {
    ParsedScript result;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int index = 0;
    // The index grows in the loop header, so skipped lines are counted too and error lines match
    // the file. For "a\nb" start goes 0, 2, 4 and the loop ends past the size of 3; a final
    // newline just adds one blank line.
    for (std::size_t start = 0; start <= text.size(); ++index) {
        // The last line has no newline, so find gives npos and the end of the text is used
        // instead.
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        auto fail = [&](std::string message) {
            // Drops the commands read so far, so that a script with a bad line cannot be played in
            // part.
            result.commands.clear();
            result.error_line = index + 1;
            result.error = "line " + std::to_string(index + 1) + ": " + std::move(message);
            return result;
        };
        // Measured on the raw line, so a comment counts towards the length.
        if (line.size() > kLongestScriptLine)
            return fail("longer than " + std::to_string(kLongestScriptLine) +
                        " characters; is this a script?");
        Words words(strip_comment(line));
        std::string_view name;
        if (!words.next(name)) continue;
        auto op = commands().find(name);
        if (op == commands().end()) return fail("unknown command " + quoted(name));
        ScriptCommand c;
        c.line = index + 1;
        c.op = op->second;
        std::string error = parse_arguments(words, c);
        if (error.empty() && !words.done())
            error = "unexpected " + quoted(words.take_text()) + " at the end";
        if (!error.empty()) return fail(std::string(name) + ": " + error);
        result.commands.push_back(std::move(c));
    }
    return result;
}

}  // namespace lq
