#pragma once
// The parts of setting text that need no font engine: reading UTF-8,
// breaking lines to a width, and painting glyph coverage into a
// premultiplied image. The font backend supplies widths and coverage.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lq {

struct Texture;

// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> decode_utf8(const std::string& text);

// Lines of at most max_width (by width_of) broken at spaces; '\n' always
// breaks. A word wider than max_width keeps a line of its own rather than
// being cut. max_width <= 0: only '\n' breaks.
std::vector<std::string> wrap_lines(const std::string& text, int max_width,
                                    const std::function<int(const std::string&)>& width_of);
// The same number of lines as wrap_lines gives, broken at the narrowest
// width that still gives no more: as even as they can be, so that a
// caption's last line is not one stray word.
std::vector<std::string> wrap_lines_evenly(const std::string& text, int max_width,
                                           const std::function<int(const std::string&)>& width_of);

// Paints `color` through an 8-bit coverage mask (rows of `stride` bytes)
// over what the texture already holds, premultiplied source-over.
void paint_coverage(Texture& target, int x, int y, int width, int height,
                    const std::uint8_t* coverage, int stride, Color color);

}  // namespace lq
