/*
 * Draws a styled text into a texture of four bytes per pixel. render() starts SDL_ttf if needed,
 * picks a cached font or the built-in one, wraps the text, and checks the measured lines before
 * drawing them. Each line becomes one or two alpha masks, for the fill and the optional outline,
 * which are then painted in colour into a texture sized to fit them all. The fonts, and the record
 * of those that failed, are kept in Fonts between calls.
 */
#include "engine/ui/sdl_text_rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/builtin_font.h"
#include "engine/ui/sdl_ttf_library.h"
#include "engine/ui/text_layout.h"

namespace lq {
namespace {

// One byte per pixel, row after row without padding; zero width and height mean nothing to draw.
struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

// Glyph coverage of one line: the alpha of SDL_ttf's blended rendering.
Coverage line_coverage(const TtfLibrary& ttf, TTF_Font* font, const std::string& line,
                       int outline) {
    Coverage out;
    // SDL_ttf treats text of zero width as an error. The empty result still takes its place in the
    // list of lines, so a blank line keeps its height.
    if (line.empty()) return out;
    ttf.TTF_SetFontOutline(font, outline);
    SDL_Surface* rendered =
        ttf.TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline is a setting of the font, and the font is shared through the cache: left on, it
    // would widen later measurements and fills.
    ttf.TTF_SetFontOutline(font, 0);
    if (!rendered) return out;
    // In this format alpha is the top byte of each 32-bit pixel, which the shift by 24 below
    // relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return out;
    SDL_LockSurface(argb);
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // The pitch is in bytes and may exceed width * 4, so rows are stepped in bytes before the
        // cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < out.width; ++x)
            out.alpha[y * out.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

// One wrapped line. Its box is the larger of the two masks, as an outline reaches beyond its fill
// and may also be absent.
struct Line {
    Coverage fill, outline;
    int width() const { return std::max(fill.width, outline.width); }
    int height() const { return std::max(fill.height, outline.height); }
};

// Lines no more than a few times the font's size high, and no wider than
// a few times its size for each character, measured before any is drawn.
bool in_proportion(const TtfLibrary& ttf, TTF_Font* font, const std::vector<std::string>& lines,
                   int size, int outline) {
    // At size 40 with an outline of 2 this is 4 * 44 + 8 = 184 pixels, so a line of nine
    // characters may be up to 1840 wide.
    const int most = 4 * (size + 2 * outline) + 8;
    if (ttf.TTF_FontLineSkip(font) > most || ttf.TTF_FontHeight(font) > most) return false;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (ttf.TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return false;
        // Counts code points, not bytes, so accented text gets no extra room; the one added keeps
        // the limit above zero for an empty line.
        const auto characters = static_cast<long long>(decode_utf8(line).size()) + 1;
        if (h > most || w > characters * most) return false;
    }
    return true;
}

}  // namespace

// Owns every font it opens. Fonts are keyed by size as well, because each is opened at a fixed
// size. `ttf` is set only after TTF_Init succeeds, so a null one means no font was opened.
struct SdlTextRasterizer::Fonts {
    const TtfLibrary* ttf = nullptr;  // once SDL_ttf is running
    bool tried = false;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::map<int, TTF_Font*> builtin;
    std::set<std::string> unreadable;
    std::set<std::pair<std::string, char32_t>> missing_reported;

    ~Fonts() {
        if (!ttf) return;
        // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
        for (auto& [key, font] : open) ttf->TTF_CloseFont(font);
        for (auto& [size, font] : builtin) ttf->TTF_CloseFont(font);
        ttf->TTF_Quit();
    }

    // SDL_ttf starts with the first text, not with the rasterizer: the
    // first frame of a start shows none. Said once when it cannot.
    const TtfLibrary* started(Log& log) {
        // Later calls return the first outcome, so a failure is neither retried nor logged again.
        if (tried) return ttf;
        tried = true;
        std::string error;
        const TtfLibrary* library = ttf_library(error);
        if (library && library->TTF_Init() != 0) error = SDL_GetError();
        if (!error.empty()) {
            log.line("text: SDL_ttf cannot start: " + error);
            return nullptr;
        }
        ttf = library;
        return ttf;
    }

    TTF_Font* builtin_at(int size) {
        TTF_Font*& font = builtin[size];
        const std::span<const unsigned char> bytes = builtin_font();
        // The font reads from these bytes for as long as it is open, as SDL_RWFromConstMem makes
        // no copy; the 1 hands the stream to the font to close. A failed open leaves the slot
        // null, and the next call tries again.
        if (!font)
            font = ttf->TTF_OpenFontRW(
                SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        return font;
    }
};

SdlTextRasterizer::SdlTextRasterizer(Log& log) : log_(log), fonts_(std::make_unique<Fonts>()) {}

SdlTextRasterizer::~SdlTextRasterizer() = default;

bool SdlTextRasterizer::available() const {
    return fonts_->started(log_) != nullptr;
}

bool SdlTextRasterizer::render(const std::string& text, const TextStyle& style, Texture& out,
                               std::string& error) {
    // Cleared first, so a failure, or a text with nothing to draw, leaves an empty texture rather
    // than the previous one.
    out.width = out.height = 0;
    out.pixels.clear();
    const TtfLibrary* ttf = fonts_->started(log_);
    if (!ttf) {
        error = "SDL_ttf is not running";
        return false;
    }
    // A font that is missing (no path) or cannot be opened is said once,
    // and its text drawn in the built-in font.
    const int size = std::max(style.pixel_size, 1);
    TTF_Font* font = nullptr;
    // A path already found unusable goes straight to the built-in font.
    if (!style.font_path.empty() && !fonts_->unreadable.count(style.font_path)) {
        auto key = std::make_pair(style.font_path, size);
        TTF_Font*& opened = fonts_->open[key];
        if (!opened) opened = ttf->TTF_OpenFont(key.first.c_str(), key.second);
        font = opened;
        if (!font) {
            // The lookup above created a null slot; removing it keeps only opened fonts in the
            // map. `opened` refers to nothing after this, so the code goes on with `font`.
            fonts_->open.erase(key);
            fonts_->unreadable.insert(style.font_path);
            log_.line("text: cannot open font " + style.font_path + ": " + SDL_GetError() +
                      "; its text is drawn in the built-in font");
        }
    }
    if (!font) font = fonts_->builtin_at(size);
    if (!font) {
        error = std::string("cannot open the built-in font: ") + SDL_GetError();
        return false;
    }

    for (char32_t cp : decode_utf8(text)) {
        if (cp == '\n' || ttf->TTF_GlyphIsProvided32(font, cp)) continue;
        // insert() reports whether the pair is new, so only its first sighting is logged.
        if (!fonts_->missing_reported.insert({style.font, cp}).second) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        log_.line("text: font " + style.font + " has no glyph " + code + " in \"" + text + "\"");
    }

    auto width_of = [ttf, font](const std::string& s) {
        int w = 0, h = 0;
        ttf->TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    // A damaged font can give glyphs many times its size (two words 6000
    // by 1600 pixels, or a line SDL_ttf asked gigabytes for, found by
    // fuzzing fonts): its text is drawn in the built-in font instead.
    const std::vector<std::string> wrapped =
        style.even_lines ? wrap_lines_evenly(text, style.wrap_width, width_of)
                         : wrap_lines(text, style.wrap_width, width_of);
    // The built-in font is exempt, which ends the recursion below: the second pass finds the path
    // in `unreadable`, takes the built-in font and skips this check. The mark is by path, so the
    // font is given up at every size.
    if (font != fonts_->builtin_at(size) &&
        !in_proportion(*ttf, font, wrapped, size, style.outline)) {
        fonts_->unreadable.insert(style.font_path);
        log_.line("text: font " + style.font_path +
                  " draws glyphs far larger than its size; its text is drawn in the built-in font");
        return render(text, style, out, error);
    }
    std::vector<Line> lines;
    for (const std::string& s : wrapped)
        lines.push_back(
            {line_coverage(*ttf, font, s, 0),
             style.outline > 0 ? line_coverage(*ttf, font, s, style.outline) : Coverage{}});

    int skip = ttf->TTF_FontLineSkip(font);
    int width = 0, height = 0;
    // Height runs to the bottom of the lowest line with pixels: three lines with a skip of 50, the
    // last 48 high, give 2 * 50 + 48 = 148. Blank lines at the end add nothing.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        width = std::max(width, lines[i].width());
        if (lines[i].height() > 0)
            height = std::max(height, static_cast<int>(i) * skip + lines[i].height());
    }
    // Nothing to draw counts as success, with a texture of size zero.
    if (width == 0 || height == 0) return true;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Lines align within the widest one: a line of 200 in a width of 300 starts at 0, 50 or
        // 100 for left, centre or right.
        int x = style.align == TextAlign::Left    ? 0
                : style.align == TextAlign::Right ? width - line.width()
                                                  : (width - line.width()) / 2;
        int y = static_cast<int>(i) * skip;
        auto paint = [&](const Coverage& c, Color color) {
            // Centres each mask in the line's box, so a fill 100 wide sits 2 pixels inside an
            // outline 104 wide.
            int cx = x + (line.width() - c.width) / 2, cy = y + (line.height() - c.height) / 2;
            paint_coverage(out, cx, cy, c.width, c.height, c.alpha.data(), c.width, color);
        };
        // The outline goes first, since its mask also covers the area of the letters and would
        // hide the fill.
        paint(line.outline, style.outline_color);
        paint(line.fill, style.fill);
    }
    return true;
}

}  // namespace lq
