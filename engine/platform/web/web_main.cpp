// The page's entry. The page has mounted the store's folder and filled it
// from the browser's storage before main() runs, and fills the album's
// folder while the game starts (page.js); from then on the browser calls one frame per animation
// frame and main() never returns.
//
// The page can ask the running game a few things, for its own tests and
// figures: the build index of the screen shown, the time the frame's work
// took, and when the first frame was shown; for its own cards, the words of
// the string tables in the language the game speaks; and it can save the
// screen to the album, as the game's camera button does.
//
// A page that hands over an automation script (page.js) gets a scripted
// run instead, played as headless runs play it: fixed frames of 1/60 s, as
// many frames to an animation frame as fit in a few milliseconds, the
// script's taps and drags made touches on the page (script_input.h), so
// they come to the game through the browser's and SDL's touch handling as
// a finger's do. Its outcome goes back to the page.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/app.h"
#include "engine/platform/options.h"
#include "engine/platform/photo_album.h"
#include "engine/runtime/engine.h"
#include "engine/ui/string_table.h"

// library.js
extern "C" void lacquer_first_frame_shown();
extern "C" void lacquer_start_failed(const char* why);
extern "C" void lacquer_script_ended(int exit_code, const char* message);

namespace {

// The store's folder and the album's, mounted by the page.
constexpr const char* kSaveDir = "/save";
constexpr const char* kPicturesDir = "/pictures";

lq::App* g_app = nullptr;
// Milliseconds of work in each recent frame, averaged over a short window.
constexpr int kFrameWindow = 120;
double g_frame_ms[kFrameWindow] = {};
int g_frames = 0;

void run_frame() {
    const double started = emscripten_get_now();
    g_app->frame();
    g_frame_ms[g_frames % kFrameWindow] = emscripten_get_now() - started;
    if (g_frames++ == 0) lacquer_first_frame_shown();
}

// Long enough for several frames of a script, short enough that the page
// stays responsive (its test reads the game between animation frames).
constexpr double kScriptMsPerAnimationFrame = 12;

void run_script_frames() {
    const double until = emscripten_get_now() + kScriptMsPerAnimationFrame;
    lq::ScriptOutcome outcome;
    do {
        if (!g_app->script_frame(outcome)) {
            emscripten_cancel_main_loop();
            lacquer_script_ended(outcome.exit_code, outcome.message.c_str());
            return;
        }
        // A log line awaited comes from the page's own event loop (a
        // picture handed over), which runs between animation frames.
    } while (!g_app->script_awaits_log() && emscripten_get_now() < until);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int lacquer_build_index() {
    return g_app ? g_app->engine().scenes.current_index() : -1;
}

// `key`'s words in the language the game speaks; "" before the game has its
// tables (a start that failed), where the page says its own English.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lacquer_words(const char* key) {
    static std::string said;
    const lq::StringTable* tables = g_app ? g_app->engine().service<lq::StringTable>() : nullptr;
    const std::string* words = tables && key ? tables->wording(key) : nullptr;
    said = words ? *words : std::string();
    return said.c_str();
}

// What the game's camera button does, for the page's test of the album.
extern "C" EMSCRIPTEN_KEEPALIVE void lacquer_capture_screen() {
    if (!g_app) return;
    if (lq::PhotoAlbum* album = g_app->engine().service<lq::PhotoAlbum>()) album->capture_screen();
}

extern "C" EMSCRIPTEN_KEEPALIVE double lacquer_frame_ms() {
    const int n = g_frames < kFrameWindow ? g_frames : kFrameWindow;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += g_frame_ms[i];
    return n > 0 ? sum / n : 0.0;
}

// The page's address may name the first screen (index.html?scene=4), as
// --scene does on the desktop; page.js hands it over as arguments.
int main(int argc, char** argv) {
    lq::ParsedOptions parsed = lq::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) std::fprintf(stderr, "lacquer: %s\n", parsed.error.c_str());
    lq::Options options = parsed.error.empty() ? parsed.options : lq::Options{};
    options.data_dir = kSaveDir;
    options.screenshot_dir = kPicturesDir;
    g_app = new lq::App(options);  // lives as long as the page
    if (!options.script.empty()) {
        lq::ScriptOutcome outcome;
        if (!g_app->begin_script(outcome)) {
            lacquer_script_ended(outcome.exit_code, outcome.message.c_str());
            return outcome.exit_code;
        }
        emscripten_set_main_loop(run_script_frames, 0, 1);
        return 0;
    }
    std::string error;
    if (!g_app->start(true, error) || !g_app->open_first_scene(error)) {
        std::fprintf(stderr, "lacquer: %s\n", error.c_str());
        lacquer_start_failed(error.c_str());
        return 1;
    }
    emscripten_set_main_loop(run_frame, 0, 1);
    return 0;
}
