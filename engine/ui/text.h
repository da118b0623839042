#pragma once
// Interface text in the game's own fonts, rendered with SDL2_ttf into a
// cached texture that is rebuilt only when the text or its look changes.
//
// The text is rasterised at the pixels it covers on a 1080p screen and
// drawn as one quad: its block of lines is centred vertically in `box` and
// placed across it by `align`. The texture holds the colour's RGB and the
// outline; the colour's alpha is applied when drawing, so fading a text
// never rebuilds it.
//
// A text with a `key` shows that key's wording in the player's language
// (string_table.h), following a change of language at once; `text` holds
// the English, shown where the engine has no tables. While a key is set it
// wins over `text`: code that words a keyed text gives both (say()).
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text_rasterizer.h"

namespace lq {

class Text : public Component, public Colored, public Drawable {
  public:
    Text();
    Text(const Text& other);
    ~Text() override;

    std::string text;
    std::string key;                      // "" = `text` as it stands, in every language
    std::string font = "Quicksand-Bold";  // file stem under assets/fonts
    float font_size = 36;                 // canvas units
    Color tint{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    Vec2 box{400, 100};  // canvas units; text wraps at box width
    Color outline_color{0, 0, 0, 0};
    float outline = 0;  // canvas units; 0 = none
    // Lines broken as evenly as the box allows rather than as full as it
    // allows: a short caption then never ends on one stray word.
    bool even_lines = false;

    Color color() const override { return tint; }
    void set_color(Color c) override { tint = c; }
    void collect(DrawList& list) const override;

    // The current image of the text, brought up to date; null when there is
    // nothing to draw (empty text, no rasterizer or font, not in a scene).
    const Texture* rendered() const;
    // Canvas units the drawn block covers; 0,0 when nothing is drawn.
    Vec2 rendered_size() const;
    // Where the drawn block lies in the object's space, placed in `box` by
    // `align`; empty at the centre when nothing is drawn.
    Rect drawn_rect() const;
    // What is drawn: the key's wording, or `text`.
    const std::string& shown() const;
    // Shows `wording`'s key from now on, in whatever language is chosen.
    void say(const Wording& wording);

  private:
    struct Cache;
    TextStyle style() const;
    mutable std::unique_ptr<Cache> cache_;
};

// "left", "center" or "right" in a scene file.
template <>
struct FieldCodec<TextAlign> {
    static bool decode(const FieldValue& v, TextAlign& out, LoadContext& ctx, std::string& error);
};

}  // namespace lq
