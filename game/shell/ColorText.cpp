/*
 * Writes a colour as text with three decimals per channel, reads that text back, and compares
 * colours by value. Parsing works on a shrinking view: each helper checks the front of the text
 * and removes what it accepted, so the calls must follow the written order. Only thousandths
 * survive, so a colour read back can differ slightly from the one written.
 */
#include "game/shell/ColorText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Rounds half away from zero, as the text form always has, and never prints
// "-0.000".
void append_channel(std::string& out, float value) {
    // Rounding comes before the sign test: -0.0004 becomes 0 and prints 0.000, while -0.25 becomes
    // -250 and prints -0.250.
    long thousandths = std::lround(static_cast<double>(value) * 1000.0);
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    char digits[32];
    // Formats integers only, since %f would take its decimal separator from the locale.
    std::snprintf(digits, sizeof digits, "%ld.%03ld", thousandths / 1000, thousandths % 1000);
    out += digits;
}

// Takes one channel off the front of the text. On failure part of it may already be consumed, so
// the caller has to give up.
bool read_channel(std::string_view& text, float& value) {
    // from_chars is locale-free; a float overload is what the web build lacks,
    // so parse as an integer part and three decimals.
    bool negative = !text.empty() && text.front() == '-';
    // The sign is kept apart because -0.250 has a whole part of 0, which cannot carry it.
    if (negative) text.remove_prefix(1);
    long whole = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error != std::errc{} || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // The length check also covers the reads of the three digits after the dot.
    if (text.size() < 4 || text[0] != '.') return false;
    long fraction = 0;
    for (int i = 1; i <= 3; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        fraction = fraction * 10 + (text[i] - '0');
    }
    text.remove_prefix(4);
    double magnitude = static_cast<double>(whole) + static_cast<double>(fraction) / 1000.0;
    value = static_cast<float>(negative ? -magnitude : magnitude);
    return true;
}

bool consume(std::string_view& text, std::string_view expected) {
    if (text.substr(0, expected.size()) != expected) return false;
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

std::string color_text(lq::Color color) {
    std::string out = "RGBA(";
    append_channel(out, color.r);
    out += ", ";
    append_channel(out, color.g);
    out += ", ";
    append_channel(out, color.b);
    out += ", ";
    append_channel(out, color.a);
    out += ')';
    return out;
}

std::optional<lq::Color> parse_color_text(std::string_view text) {
    lq::Color color;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    if (!consume(text, "RGBA(")) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && !consume(text, ", ")) return std::nullopt;
        if (!read_channel(text, *channels[i])) return std::nullopt;
    }
    // Anything left after the closing bracket makes the whole text invalid.
    if (!consume(text, ")") || !text.empty()) return std::nullopt;
    return color;
}

bool same_color(lq::Color a, lq::Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The bound is on the squared distance: one channel alone may differ by just under 0.00001,
    // while a step of 0.001 gives 0.000001 and counts as different.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}
