#pragma once
// The text rasterizer on SDL2_ttf. Fonts are opened once per file and pixel
// size and kept for the rasterizer's life; a glyph a font lacks is reported
// once per font and code point, and a font that is missing or cannot be
// opened once, its text drawn in the built-in font (builtin_font.h).
// SDL_ttf itself starts with the first text (see sdl_ttf_library.h).
#include <memory>

#include "engine/ui/text_rasterizer.h"

namespace lq {

class Log;

class SdlTextRasterizer : public TextRasterizer {
  public:
    explicit SdlTextRasterizer(Log& log);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // Starts SDL_ttf if it has not; false when it cannot, and every render
    // then fails.
    bool available() const;
    bool render(const std::string& text, const TextStyle& style, Texture& out,
                std::string& error) override;

  private:
    struct Fonts;
    Log& log_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace lq
