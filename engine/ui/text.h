#pragma once
// Interface text in the game's own fonts, rendered with SDL2_ttf into a
// cached texture that is rebuilt only when the text or its look changes.
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace lq {

enum class TextAlign { Left, Center, Right };

class Text : public Component, public Colored, public Drawable {
public:
    Text() = default;
    Text(const Text& other);
    ~Text() override;

    std::string text;
    std::string font = "Quicksand-Bold";  // file stem under assets/fonts
    float font_size = 36;                 // canvas units
    Color tint{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    Vec2 box{400, 100};                   // canvas units; text wraps at box width
    Color outline_color{0, 0, 0, 0};
    float outline = 0;                    // canvas units; 0 = none

    Color color() const override { return tint; }
    void set_color(Color c) override { tint = c; }
    void collect(DrawList& list) const override;

private:
    struct Cache;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace lq
