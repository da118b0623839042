/*
 * Fills one table of SDL_ttf function pointers, from linked symbols on the web and through dlopen
 * elsewhere, and gives each caller that same table.
 */
#include "engine/ui/sdl_ttf_library.h"

#include <memory>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace lq {
namespace {

constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

std::unique_ptr<TtfLibrary> load([[maybe_unused]] std::string& error) {
    auto ttf = std::make_unique<TtfLibrary>();
#ifdef __EMSCRIPTEN__
#define LQ_TTF_LINKED(name) ttf->name = &::name;
    LQ_TTF_CALLS(LQ_TTF_LINKED)
#undef LQ_TTF_LINKED
#else
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = dlerror();
        return nullptr;
    }
// The first name not found ends load(), so a table is handed out complete or not at all.
#define LQ_TTF_FOUND(name)                                                  \
    ttf->name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    if (!ttf->name) {                                                       \
        error = std::string("no ") + #name + " in " + kLibrary;             \
        return nullptr;                                                     \
    }
    LQ_TTF_CALLS(LQ_TTF_FOUND)
#undef LQ_TTF_FOUND
#endif
    return ttf;
}

}  // namespace

const TtfLibrary* ttf_library(std::string& error) {
    // Declared before `ttf`, whose initializer writes it. A failed load is not retried; later
    // callers get the same reason.
    static std::string reason;
    static const std::unique_ptr<TtfLibrary> ttf = load(reason);
    if (!ttf) error = reason;
    return ttf.get();
}

}  // namespace lq
