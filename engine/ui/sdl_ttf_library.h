#pragma once
// The calls made of SDL_ttf. On the desktop its library is opened with the
// first text drawn rather than by the program's loader: with FreeType,
// HarfBuzz and glib it costs a start about 1.2 ms, and the first screen
// (the title) shows no text. The web build links it in.
#include <SDL_ttf.h>

#include <string>

namespace lq {

// clang-format off
#define LQ_TTF_CALLS(X)                                                                   \
    X(TTF_Init) X(TTF_Quit) X(TTF_OpenFont) X(TTF_OpenFontRW) X(TTF_CloseFont)            \
    X(TTF_SetFontOutline) X(TTF_RenderUTF8_Blended) X(TTF_FontLineSkip) X(TTF_FontHeight) \
    X(TTF_SizeUTF8) X(TTF_GlyphIsProvided32)
// clang-format on

struct TtfLibrary {
#define LQ_TTF_POINTER(name) decltype(&::name) name = nullptr;
    LQ_TTF_CALLS(LQ_TTF_POINTER)
#undef LQ_TTF_POINTER
};

// Opened once for the process, by the first caller; kept to the end. Null,
// with the reason in `error`, when the library or one of its calls is missing.
const TtfLibrary* ttf_library(std::string& error);

}  // namespace lq
