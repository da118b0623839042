#pragma once
// Turns a string into pixels in one of the game's fonts. The platform
// provides one (engine.provide<TextRasterizer>); without it, as in headless
// runs that draw nothing, texts measure nothing and draw nothing.
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lq {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font;       // its name, for messages
    std::string font_path;  // "" for the built-in font
    int pixel_size = 0;
    int outline = 0;  // pixels around each glyph; 0 = none
    Color fill{1, 1, 1, 1};
    Color outline_color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;  // of the lines within the block
    int wrap_width = 0;                   // pixels; 0 = only line breaks wrap
    bool even_lines = false;              // wrapped lines as even as they can be
    bool operator==(const TextStyle&) const = default;
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // The block of lines as a premultiplied image, exactly as large as the
    // ink and outline need (an empty image for empty text). A font that
    // cannot be opened is said once and stood in for by the built-in one;
    // false, with a reason, only when no font at all can be used.
    virtual bool render(const std::string& text, const TextStyle& style, Texture& out,
                        std::string& error) = 0;
};

}  // namespace lq
