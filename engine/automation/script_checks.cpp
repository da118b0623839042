/*
 * Compares game state with what an automation script expects and words the failure. An empty
 * string means the expectation held and other text is the message, so each helper's result is
 * handed straight up. check_expectation first takes the commands that need no object (scene,
 * store, field, sound, log), then looks up the named object and passes it to check_object. What is
 * carried from one call to the next is the sound count in CheckState, which check_played moves
 * forward.
 */
#include "engine/automation/script_checks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/automation/object_query.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace lq {
// For a finite v there is a dot in the printed text, and it stops the stripping of zeros: 100 goes
// from 100.0000 to 100. to 100, not to 1. A tiny negative such as -0.00001 prints as -0.0000 and
// would end as -0, so that is shown as 0.
std::string number_text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

namespace {

std::string in_quotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Strings get quotes and numbers do not, so a message tells the stored string "5" from the stored
// number 5.
std::string value_text(const StoreValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return number_text(*f);
    return in_quotes(std::get<std::string>(v));
}

// True when the whole text reads as one finite number. strtod stops at the first character it
// cannot use, hence the test that it reached the end: 12 passes, 12px fails, and so do inf and
// nan. out may be written even on failure, so use it only after true.
bool read_number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// The type of the stored value decides how the expected text is read: a string is compared letter
// by letter, a number by value. Text that is no number therefore fails against a stored int or
// float.
bool store_holds(const StoreValue* stored, const std::string& expected) {
    double number = 0;
    // A missing key matches the empty text or any spelling of zero, such as 0 or 0.0.
    if (!stored) return expected.empty() || (read_number(expected, number) && number == 0);
    if (auto* s = std::get_if<std::string>(stored)) return *s == expected;
    if (!read_number(expected, number)) return false;
    // Ints must match exactly, though the script may write decimals: 5.0 matches a stored 5, 5.5
    // does not.
    if (auto* i = std::get_if<int>(stored)) return number == *i;
    double f = std::get<float>(*stored);
    // The tolerance is 1e-4 for expected values up to 1 in size and grows with them beyond that:
    // for 2000 it is 0.2.
    return std::fabs(f - number) <= 1e-4 * std::fmax(1.0, std::fabs(number));
}

std::string check_store(const ScriptCommand& c, Engine& engine) {
    const auto& values = engine.store().values();
    auto it = values.find(c.key);
    const StoreValue* stored = it == values.end() ? nullptr : &it->second;
    if (store_holds(stored, c.text)) return {};
    return "expected store " + c.key + " = " + in_quotes(c.text) + ", saw " +
           (stored ? value_text(*stored) : "nothing stored");
}

// Compares x and y with the tolerance and ignores z. An axis left empty in the command passes
// whatever its value, and the message shows it as *.
std::string check_vector(const ScriptCommand& c, const char* what, Vec3 seen) {
    bool holds = (!c.x || std::fabs(seen.x - *c.x) <= c.tolerance) &&
                 (!c.y || std::fabs(seen.y - *c.y) <= c.tolerance);
    if (holds) return {};
    auto part = [](const std::optional<float>& v) {
        return v ? number_text(*v) : std::string("*");
    };
    return "expected " + c.target.text() + " " + what + " (" + part(c.x) + ", " + part(c.y) +
           ") within " + number_text(c.tolerance) + ", saw (" + number_text(seen.x) + ", " +
           number_text(seen.y) + ")";
}

// A sprite renderer takes precedence over an image when the object has both. With neither, the
// check fails even if the script expects the empty name.
std::string check_sprite(const ScriptCommand& c, const Object& o) {
    std::string seen;
    if (auto* r = o.get<SpriteRenderer>())
        seen = r->sprite_name();
    else if (auto* image = o.get<UiImage>())
        seen = image->sprite_name();
    else
        return "expected " + c.target.text() + " to show sprite " + in_quotes(c.text) +
               ", saw no sprite renderer or image";
    if (seen == c.text) return {};
    return "expected " + c.target.text() + " to show sprite " + in_quotes(c.text) + ", saw " +
           in_quotes(seen);
}

std::string color_text(Color c) {
    return "(" + number_text(c.r) + ", " + number_text(c.g) + ", " + number_text(c.b) + ", " +
           number_text(c.a) + ")";
}

// The first coloured component: a sprite renderer, an image or a text.
std::string check_color(const ScriptCommand& c, const Object& o) {
    // Each live component overwrites this pointer, with null when it is not Colored, so after the
    // loop it is either the first match or null.
    const Colored* coloured = nullptr;
    for (auto& component : o.components())
        if (!component->destroyed())
            if ((coloured = dynamic_cast<const Colored*>(component.get()))) break;
    const std::string wanted = "expected " + c.target.text() + " coloured " + color_text(c.color) +
                               " within " + number_text(c.tolerance);
    if (!coloured) return wanted + ", saw no renderer, image or text";
    Color seen = coloured->color();
    const float want[] = {c.color.r, c.color.g, c.color.b, c.color.a};
    const float got[] = {seen.r, seen.g, seen.b, seen.a};
    bool holds = true;
    // Alpha is compared like the other channels, so a faded object does not pass as its opaque
    // colour.
    for (int i = 0; i < 4; ++i) holds = holds && std::fabs(got[i] - want[i]) <= c.tolerance;
    if (holds) return {};
    return wanted + ", saw " + color_text(seen);
}

// Both texts as numbers separated by blanks, each pair within 1e-4
// (relative for large values); otherwise the texts must be equal.
bool field_holds(const std::string& seen, const std::string& expected) {
    std::istringstream a(seen), b(expected);
    std::string x, y;
    bool any = false;
    while (true) {
        // Both streams are read on every turn, so that a difference in length shows up: "1 2"
        // against "1 2 3" runs out on one side first and falls back to comparing the whole texts.
        bool more_a = static_cast<bool>(a >> x), more_b = static_cast<bool>(b >> y);
        if (!more_a || !more_b) {
            if (more_a != more_b) return seen == expected;
            break;
        }
        double u = 0, v = 0;
        // One word that is no number makes the whole comparison textual, so "1 abc" does not match
        // "1.0 abc", while "1 2" matches "1.0 2.00".
        if (!read_number(x, u) || !read_number(y, v)) return seen == expected;
        if (std::fabs(u - v) > 1e-4 * std::fmax(1.0, std::fabs(v))) return false;
        any = true;
    }
    // With no number read on either side, blank texts are left, and they must be equal as they
    // stand.
    return any || seen == expected;
}

// Resolves CLASS.FIELD through the registry, finds the one live component of that class, and
// compares the field's text form. An unknown class or field gets its own message, so a misspelt
// script is not taken for a wrong value.
std::string check_field(const ScriptCommand& c, Engine& engine) {
    // Splits at the first dot, so any later dot stays in the field's part.
    const std::size_t dot = c.key.find('.');
    const std::string type_name = c.key.substr(0, dot), field = c.key.substr(dot + 1);
    const TypeInfo* type = Registry::global().find(type_name);
    if (!type) return "expected a field of " + type_name + ", which is no registered class";
    auto info = type->fields.find(field);
    if (info == type->fields.end() || !info->second.show)
        return "expected " + c.key + ", but " + type_name + " registers no readable field " +
               in_quotes(field);
    // Counts components, not objects: two of the class on one object are already too many to
    // choose from.
    std::vector<const Component*> live;
    engine.for_each_live_object([&](Object& o) {
        for (auto& component : o.components())
            if (!component->destroyed() && type->is(*component)) live.push_back(component.get());
    });
    if (live.size() != 1)
        return "expected one live " + type_name + " for " + c.key + ", saw " +
               std::to_string(live.size());
    std::string seen;
    if (!info->second.show(*live.front(), seen))
        return "expected " + c.key + " to be readable as text, it is not";
    if (field_holds(seen, c.text)) return {};
    return "expected " + c.key + " = " + in_quotes(c.text) + ", saw " + in_quotes(seen);
}

std::string check_visible(const ScriptCommand& c, const Object& o) {
    // The get calls give null for a kind the object lacks, so the loop below tests each pointer
    // before using it.
    const Component* drawn[] = {o.get<SpriteRenderer>(), o.get<UiImage>(), o.get<RawImage>(),
                                o.get<Text>()};
    bool any = false, enabled = false;
    for (const Component* d : drawn) {
        any = any || d;
        enabled = enabled || (d && d->enabled());
    }
    // An object with nothing to draw fails both ways, even when the script expects it hidden.
    if (!any) return "expected " + c.target.text() + " to be drawn, saw no renderer, image or text";
    // One enabled drawing component is enough, but the object must also be active in the
    // hierarchy.
    bool visible = enabled && o.active_in_hierarchy();
    if (visible == c.flag) return {};
    std::string why =
        !o.active_in_hierarchy() ? "hidden (inactive)" : "hidden (its drawing is disabled)";
    return "expected " + c.target.text() + (c.flag ? " visible" : " hidden") + ", saw " +
           (visible ? "visible" : why);
}

// Searches the sounds started since the previous check and uses them all up, found or not. With a,
// b, c started and one already seen, expecting b looks at b and c and sets the count to 3;
// expecting c next fails unless c starts again.
std::string check_played(const ScriptCommand& c, Engine& engine, CheckState& state) {
    auto* audio = engine.service<AudioBackend>();
    if (!audio) return "expected sound " + in_quotes(c.text) + " played, saw no audio service";
    const auto& started = audio->started();
    // Clamped in case the list is now shorter than the count kept from before.
    std::size_t from = std::min(state.sounds_seen, started.size());
    state.sounds_seen = started.size();
    std::string seen;
    for (std::size_t i = from; i < started.size(); ++i) {
        if (started[i] == c.text) return {};
        seen += (seen.empty() ? "" : ", ") + started[i];
    }
    return "expected sound " + in_quotes(c.text) + " played, saw " +
           (seen.empty() ? "none since the last check" : seen);
}

// Searches without keeping a position, unlike check_played, so one line can satisfy several
// checks.
std::string check_log(const ScriptCommand& c, Engine& engine) {
    if (engine.log.contains(c.text)) return {};
    const auto& lines = engine.log.lines();
    return "expected a log line containing " + in_quotes(c.text) + ", saw " +
           (lines.empty() ? "an empty log" : "none (last: " + in_quotes(lines.back()) + ")");
}

std::string check_object(const ScriptCommand& c, const Object& o) {
    switch (c.op) {
        case ScriptOp::expect_active: {
            bool active = o.active_in_hierarchy();
            if (active == c.flag) return {};
            return "expected " + c.target.text() + (c.flag ? " active" : " inactive") + ", saw " +
                   (active ? "active" : "inactive");
        }
        case ScriptOp::expect_sprite:
            return check_sprite(c, o);
        case ScriptOp::expect_visible:
            return check_visible(c, o);
        case ScriptOp::expect_color:
            return check_color(c, o);
        case ScriptOp::expect_pos:
            return check_vector(c, "at", o.transform().local_position());
        case ScriptOp::expect_scale:
            return check_vector(c, "scaled", o.transform().local_scale());
        case ScriptOp::expect_text: {
            auto* text = o.get<Text>();
            if (!text)
                return "expected " + c.target.text() + " to read " + in_quotes(c.text) +
                       ", saw no Text";
            if (text->shown() == c.text) return {};
            return "expected " + c.target.text() + " to read " + in_quotes(c.text) + ", saw " +
                   in_quotes(text->shown());
        }
        default:
            // Not empty, so an operation without a case here counts as a failure instead of
            // passing unnoticed.
            return "not a check of an object";
    }
}

}  // namespace

std::string check_expectation(const ScriptCommand& c, Engine& engine, CheckState& state) {
    switch (c.op) {
        case ScriptOp::expect_scene: {
            int seen = engine.scenes.current_index();
            if (seen == c.count) return {};
            return "expected scene " + std::to_string(c.count) + ", saw " + std::to_string(seen);
        }
        case ScriptOp::expect_store:
            return check_store(c, engine);
        case ScriptOp::expect_field:
            return check_field(c, engine);
        case ScriptOp::expect_played:
            return check_played(c, engine, state);
        case ScriptOp::expect_log:
            return check_log(c, engine);
        default:
            break;
    }
    // From here on the command must name an object; a name that finds none or several fails with
    // find_named's reason.
    std::string error;
    Object* o = find_named(engine, c.target, error);
    if (!o) return error;
    return check_object(c, *o);
}

}  // namespace lq
