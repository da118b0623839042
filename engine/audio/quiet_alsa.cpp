#include "engine/audio/quiet_alsa.h"

#ifdef __EMSCRIPTEN__

namespace lq {

// A browser's sound has no ALSA behind it.
void quiet_alsa() {}

}  // namespace lq

#else

#include <dlfcn.h>

namespace lq {
namespace {

// ALSA's snd_lib_error_handler_t, spelt out: the game does not build
// against ALSA's headers, it only finds the library SDL uses.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_alsa() {
    // Kept open for the whole run: SDL's own dlopen then finds this copy,
    // with the handler set, rather than a fresh one.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    auto set_handler =
        reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(say_nothing);
}

}  // namespace lq

#endif
