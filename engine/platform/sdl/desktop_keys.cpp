/*
 * Maps one SDL key event to the window action it triggers, or to none.
 */
#include "engine/platform/sdl/desktop_keys.h"

#include <SDL.h>

namespace lq {

DesktopKey desktop_key(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN || key.repeat) return DesktopKey::none;
    SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11) return DesktopKey::full_screen;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return DesktopKey::back;
    // KMOD_CTRL covers both sides, so left or right Ctrl will do.
    if (code == SDLK_q && (key.keysym.mod & KMOD_CTRL)) return DesktopKey::quit;
    return DesktopKey::none;
}

}  // namespace lq
