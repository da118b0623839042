#pragma once
// What the desktop window's keys do. The game is played by pointer; the
// keyboard only reaches the window's own controls: F11 full screen, Esc
// (or a phone's back key) as the back key, and Ctrl+Q to quit, as closing
// the window does (Esc never quits: on the main menu it is the phone's back
// key, which does nothing there).
struct SDL_KeyboardEvent;

namespace lq {

enum class DesktopKey { none, full_screen, back, quit };

// A key held down and repeating acts once, on its first press.
DesktopKey desktop_key(const SDL_KeyboardEvent& key);

}  // namespace lq
