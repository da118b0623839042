/*
 * Picks the string to show, has it rasterised at a pixel size worked out from canvas units, and
 * draws the result as one quad. Size, rectangle and drawing all go through rendered(), which
 * compares the shown string and style() with the cached pair and renders again on a difference, so
 * merely measuring a changed text also pays for a rebuild. collect() applies the alpha and the
 * viewport's cut afterwards, outside the cache.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_library.h"
#include "engine/runtime/engine.h"
#include "engine/scene/enum_codec.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_clip.h"

namespace lq {

// One image with the string and style it was made from. It is allocated on first use and refilled
// in place, so a pointer from rendered() keeps its address while the component lives, though a
// rebuild changes what it shows.
struct Text::Cache {
    bool built = false;
    std::string text;
    TextStyle style;
    Texture texture;
};

// cache_ is left out on purpose: a copy starts without an image and renders its own when first
// asked.
Text::Text(const Text& other)
    : Component(other),
      text(other.text),
      key(other.key),
      font(other.font),
      font_size(other.font_size),
      tint(other.tint),
      align(other.align),
      box(other.box),
      outline_color(other.outline_color),
      outline(other.outline),
      even_lines(other.even_lines) {}

// Both are defined here because unique_ptr needs the complete Cache to delete it, and the header
// only declares that type.
Text::Text() = default;
Text::~Text() = default;

TextStyle Text::style() const {
    auto pixels = [](float canvas_units) {
        return static_cast<int>(std::lround(canvas_units * kCanvasPixelsPerUnit));
    };
    TextStyle s;
    s.font = font;
    s.pixel_size = std::max(1, pixels(font_size));
    // Alpha is fixed at 1 so that tint.a stays out of the cache comparison; collect() puts it on
    // the quad instead.
    s.fill = {tint.r, tint.g, tint.b, 1};
    s.align = align;
    // A box with no width gives 0, which means that only line breaks wrap.
    s.wrap_width = box.x > 0 ? pixels(box.x) : 0;
    s.even_lines = even_lines;
    // An invisible outline is no outline: it must neither pad the image nor
    // cause a rebuild when only its colour changes.
    if (outline > 0 && outline_color.a > 0) {
        // Even a hairline outline gets one pixel, since rounding to 0 would switch it off.
        s.outline = std::max(1, pixels(outline));
        s.outline_color = outline_color;
    }
    return s;
}

// The table is asked on each call, so after a change of language this returns another string and
// rendered() sees the difference by itself. A missing engine, table or wording falls back to
// `text`.
const std::string& Text::shown() const {
    if (key.empty()) return text;
    const StringTable* table =
        object().engine() ? object().engine()->service<StringTable>() : nullptr;
    const std::string* worded = table ? table->wording(key) : nullptr;
    return worded ? *worded : text;
}

void Text::say(const Wording& wording) {
    key = wording.key;
    text = wording.english;
}

const Texture* Text::rendered() const {
    Engine* engine = object().engine();
    // This local hides the member of the same name: below, `text` is the shown string, which may
    // be the key's wording.
    const std::string& text = shown();
    if (!engine || text.empty()) return nullptr;
    auto* rasterizer = engine->service<TextRasterizer>();
    auto* assets = engine->service<AssetLibrary>();
    if (!rasterizer || !assets) return nullptr;
    // The key leaves the font's path out: finding the file is a disk look-up,
    // which only a rebuild needs.
    TextStyle wanted = style();
    if (!cache_) cache_ = std::make_unique<Cache>();
    Cache& cache = *cache_;
    if (!cache.built || cache.text != text || !(cache.style == wanted)) {
        // Marked as built before rendering, so a failed render is not tried and logged again on
        // each call, but only once the string or style changes.
        cache.built = true;
        cache.text = text;
        // Stored before font_path is filled in. style() leaves the path empty, so a stored path
        // would make each later comparison fail and rebuild the image every time.
        cache.style = wanted;
        cache.texture.name = "text " + object().path();
        wanted.font_path = assets->font_path(font);
        std::string error;
        // Name the file looked for, once: a build or install that lost the
        // fonts still shows every text, in the built-in font, and the
        // player's report must say where the font was looked for.
        if (wanted.font_path.empty())
            engine->log.once("text: no font \"" + font + "\" (" + assets->source_dir() + "/fonts/" +
                             font + ".ttf is missing); its text is drawn in the " +
                             "built-in font");
        if (!rasterizer->render(text, wanted, cache.texture, error)) {
            engine->log.line("text: " + object().path() + ": " + error);
        }
        // The texture's address is the same after a rebuild, so the version is what tells new
        // pixels from old.
        ++cache.texture.version;
    }
    return cache.texture.width > 0 && cache.texture.height > 0 ? &cache.texture : nullptr;
}

namespace {
Vec2 canvas_size_of(const Texture* texture) {
    if (!texture) return {0, 0};
    return {texture->width / kCanvasPixelsPerUnit, texture->height / kCanvasPixelsPerUnit};
}
}  // namespace

Vec2 Text::rendered_size() const {
    return canvas_size_of(rendered());
}

// The box is centred on the object's origin. With box.x 400 and a block 100 wide, Left spans -200
// to -100, Center -50 to 50 and Right 100 to 200. box.y plays no part, as the block is centred
// vertically whatever its height.
Rect Text::drawn_rect() const {
    const Vec2 size = rendered_size();
    const float left = align == TextAlign::Left    ? -box.x / 2
                       : align == TextAlign::Right ? box.x / 2 - size.x
                                                   : -size.x / 2;
    return {{left, -size.y / 2}, {left + size.x, size.y / 2}};
}

void Text::collect(DrawList& list) const {
    if (!enabled()) return;
    const Texture* texture = rendered();
    if (!texture) return;
    DrawItem item;
    item.texture = texture;
    item.ui = true;
    // The vertex colour is white because the texture already holds the tint's RGB; passing the
    // tint here would multiply it in twice.
    item.vertices = DrawList::quad(object().transform().world_matrix(), drawn_rect(),
                                   {{0, 0}, {1, 1}}, {1, 1, 1, tint.a});
    clip_to_viewport(item, object());
    if (!item.vertices.empty()) list.add(std::move(item));
}

bool FieldCodec<TextAlign>::decode(const FieldValue& v, TextAlign& out, LoadContext&,
                                   std::string& error) {
    static constexpr EnumName<TextAlign> kAligns[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    return decode_enum(v, kAligns, out, error);
}

LQ_REGISTER(Text) {
    r.field("text", &Text::text)
        .field("key", &Text::key)
        .field("font", &Text::font)
        .field("font_size", &Text::font_size)
        .field("color", &Text::tint)
        .field("align", &Text::align)
        .field("box", &Text::box)
        .field("outline", &Text::outline)
        .field("outline_color", &Text::outline_color)
        .field("even_lines", &Text::even_lines);
}

}  // namespace lq
