#pragma once
// An automation script: one command per line, played against the running
// game frame by frame by the ScriptRunner. `#` at the start of a line or
// after a space starts a comment; blank lines are skipped.
//
//   wait S                      advance S seconds of game time
//   frames N                    advance N frames
//   tap NAME                    press on one frame, release on the next, at NAME's centre
//   tap-op CLASS.OP             tap the one active button or tap target bound to CLASS.OP
//   down X Y | move X Y [FRAMES] | up       the pointer at world point (X, Y)
//   down-on NAME | move-to NAME [FRAMES]    the same at NAME's centre
//   drag X1 Y1 X2 Y2 [FRAMES]   down at (X1, Y1), glide to (X2, Y2) over FRAMES
//                               frames (default 10), up on the next frame: a swipe
//   wheel N                     the mouse wheel turns N notches (away from the player
//                               positive) in one frame, the pointer where it is
//   slider NAME V               press on the slider's handle, set V, lift the finger (two frames)
//   back                        the phone's back key (Esc), then one frame
//   set-store KEY int|float|string VALUE    before play when it comes before time moves
//   dump-store                  print the store
//   screenshot FILE             save the frame as drawn (PNG)
//   expect-scene N              the current build index
//   expect-active NAME true|false           active in hierarchy
//   expect-sprite NAME SPRITE   the sprite of its renderer or image ("" for none)
//   expect-visible NAME true|false          renderer, image or text enabled, and active
//   expect-pos NAME X Y [TOL] | expect-scale NAME X Y [TOL]   local values; * = any
//   expect-text NAME TEXT       the text its Text shows, in the run's language
//   expect-color NAME R G B A [TOL]   the colour of its renderer, image or text (TOL 0.01)
//   expect-field CLASS.FIELD VALUE          a registered field of the one live CLASS
//                               (numbers within 1e-4, vectors number by number)
//   expect-store KEY VALUE      a stored value; missing reads as 0 or ""
//   expect-played SOUND         audio source SOUND started since the last expect-played
//   expect-log TEXT             a debug-log line containing TEXT was written
//   await-log TEXT              play frames until such a line is written (work that
//                               ends on another thread, such as a saved picture);
//                               fails after 60 s of real time
//   log TEXT                    print a line
//
// The advertising networks are held in a known state for a whole run from
// the command line: --ads ready (everything fills at once), none (nothing
// ever fills) or slow (as a real network); --offline reports no internet.
//
// NAME is an object's exact name, optionally followed by child indices:
// `Star_Panel/3/0` is child 0 of child 3 of Star_Panel. TEXT and VALUE are
// the rest of the line; `""` stands for the empty text.
//
// Parsing is a pure function of the text, so it can be fuzzed and a bad
// script is refused before anything plays.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/store/store.h"

namespace lq {

enum class ScriptOp {
    wait,
    frames,
    tap,
    tap_op,
    down,
    move,
    up,
    down_on,
    move_to,
    drag,
    wheel,
    slider,
    back,
    set_store,
    dump_store,
    screenshot,
    expect_scene,
    expect_active,
    expect_sprite,
    expect_visible,
    expect_pos,
    expect_scale,
    expect_text,
    expect_color,
    expect_field,
    expect_store,
    expect_played,
    expect_log,
    await_log,
    log,
};

// An object as a script names it: a name and a path of child indices.
struct ObjectPath {
    std::string name;
    std::vector<int> children;
    std::string text() const;
};

struct ScriptCommand {
    int line = 0;
    ScriptOp op = ScriptOp::log;
    ObjectPath target;          // commands that name an object
    std::string text;           // op label, sprite, file, text, sound, expected value
    std::string key;            // set-store, expect-store
    double number = 0;          // wait seconds, slider value
    int count = 0;              // frames, move frames, expect-scene
    Vec2 point;                 // down, move, drag's start
    Vec2 to;                    // drag's end
    Color color;                // expect-color
    std::optional<float> x, y;  // expect-pos / expect-scale; empty = any
    float tolerance = 0.01f;
    bool flag = false;  // true|false
    StoreValue value;   // set-store

    // False for the commands that may come before the first screen opens
    // (set-store, dump-store, log): the lines before the first other one
    // prepare the store the game starts with.
    bool needs_open_scene() const;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int error_line = 0;  // 0 when the script is good
    std::string error;
};

// What a script may hold; a file past these is refused before it plays.
constexpr std::size_t kLongestScript = 1 << 20;      // bytes
constexpr std::size_t kLongestScriptLine = 4096;     // characters
constexpr int kMostFrames = 1000000000;              // frames N
constexpr double kLongestWait = kMostFrames / 60.0;  // wait S, in seconds

// A UTF-8 byte-order mark at the start is skipped.
ParsedScript parse_script(std::string_view text);

}  // namespace lq
