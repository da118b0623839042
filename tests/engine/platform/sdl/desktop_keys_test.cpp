/*
 * Checks which key events desktop_key turns into a window action, using events filled in by hand,
 * so that no window has to be opened.
 */
#include "engine/platform/sdl/desktop_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace lq {
namespace {

// The defaults make a plain first press: no modifier, no repeat, key down.
SDL_KeyboardEvent key(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
                      Uint32 type = SDL_KEYDOWN) {
    SDL_KeyboardEvent e{};
    e.type = type;
    e.repeat = repeat;
    e.keysym.sym = code;
    e.keysym.mod = mod;
    return e;
}

// Num Lock must not spoil Ctrl+Q, so the modifiers have to be tested as bits and not compared
// whole. A held key keeps sending repeats; these give none, so one press of Esc goes back once.
TEST(DesktopKeys, EachWindowControlHasItsKey) {
    struct Case {
        SDL_KeyboardEvent event;
        DesktopKey does;
        const char* what;
    } cases[] = {
        {key(SDLK_F11), DesktopKey::full_screen, "F11"},
        {key(SDLK_ESCAPE), DesktopKey::back, "Esc"},
        {key(SDLK_AC_BACK), DesktopKey::back, "a phone's back key"},
        {key(SDLK_q, KMOD_LCTRL), DesktopKey::quit, "left Ctrl+Q"},
        {key(SDLK_q, KMOD_RCTRL | KMOD_NUM), DesktopKey::quit, "right Ctrl+Q with Num Lock on"},
        {key(SDLK_q), DesktopKey::none, "Q alone"},
        {key(SDLK_q, KMOD_LALT), DesktopKey::none, "Alt+Q"},
        {key(SDLK_ESCAPE, KMOD_NONE, 1), DesktopKey::none, "Esc held and repeating"},
        {key(SDLK_q, KMOD_LCTRL, 0, SDL_KEYUP), DesktopKey::none, "Ctrl+Q let go"},
        {key(SDLK_RETURN), DesktopKey::none, "Return"},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop_key(c.event), c.does) << c.what;
}

}  // namespace
}  // namespace lq
