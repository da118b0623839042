#include "engine/platform/sdl/sdl_browser.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/program_path.h"

namespace lq {

namespace {
// On the free desktops SDL hands the address to xdg-open in a child
// process and reports success whether or not that program exists.
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
constexpr const char* kOpener = "xdg-open";
#else
constexpr const char* kOpener = nullptr;
#endif
}  // namespace

void SdlBrowser::open_url(const std::string& url) {
    if (kOpener) {
        const char* path = std::getenv("PATH");
        if (!program_on_path(kOpener, path ? path : "")) {
            log_.line("browser: no web browser can be opened (" + std::string(kOpener) +
                      " is not installed) for " + url);
            return;
        }
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.line("browser: cannot open " + url + ": " + SDL_GetError());
}

}  // namespace lq
