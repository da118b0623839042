#include "engine/platform/sdl/sdl_browser.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace lq {

void SdlBrowser::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.line("browser: cannot open " + url + ": " + SDL_GetError());
}

}  // namespace lq
