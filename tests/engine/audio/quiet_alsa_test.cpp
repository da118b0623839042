/*
 * Checks that quiet_alsa() stops the ALSA library from printing to stderr, first on the library
 * directly and then through SdlMixerAudio. stderr_of() points the process's stderr at a temporary
 * file while a function runs and returns what arrived there. The error handler and the environment
 * variables belong to the whole process, so each test sets up the state it needs.
 */
#include "engine/audio/quiet_alsa.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/core/log.h"

namespace lq {
namespace {

// A device name ALSA cannot know: its search fails the same way on a
// machine with a sound card as on one without.
const char* kNoDevice = "lacquer_no_such_device";

// What `run` wrote to stderr (the process's file, as ALSA writes it).
std::string stderr_of(const std::function<void()>& run) {
    std::FILE* file = std::tmpfile();
    // Text still buffered from before must go to the real stderr, not into the capture; the flush
    // after run() does the same in the other direction.
    std::fflush(stderr);
    int kept = dup(STDERR_FILENO);
    dup2(fileno(file), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::string text;
    // The redirected descriptor shares its position with `file`, which now stands after the text
    // written, so reading has to start over from the beginning.
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

struct Alsa {
    // Loaded at run time, so the test needs neither ALSA's headers nor linking to it; null where
    // the library is absent, and the test is then skipped.
    void* library = dlopen("libasound.so.2", RTLD_NOW);
    using SetHandler = int (*)(void*);
    using Open = int (*)(void**, const char*, int, int);
    // Back to ALSA's own handler, which prints.
    void speak() {
        reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))(nullptr);
    }
    void open_missing_device() {
        void* pcm = nullptr;
        reinterpret_cast<Open>(dlsym(library, "snd_pcm_open"))(&pcm, kNoDevice, 0, 0);
    }
};

TEST(QuietAlsa, ALibraryThatReportsAFailedSearchSaysNothingOnceQuieted) {
    Alsa alsa;
    if (!alsa.library) GTEST_SKIP() << "no ALSA library here";
    // An earlier test in the same process may have quieted ALSA already. Without this, the check
    // that it does report a failure could fail for the wrong reason.
    alsa.speak();
    ASSERT_NE(stderr_of([&] { alsa.open_missing_device(); }).find("ALSA lib"), std::string::npos)
        << "ALSA no longer reports a device it cannot find: nothing to quiet";
    quiet_alsa();
    EXPECT_EQ(stderr_of([&] { alsa.open_missing_device(); }), "");
}

TEST(QuietAlsa, ASoundDeviceThatCannotOpenIsOneLineOfTheGamesOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", kNoDevice, 1);
    Log log;
    log.set_echo(false);
    AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, log};
    // The audio object is created and destroyed inside the captured call, so anything printed
    // while it closes is caught as well.
    std::string said = stderr_of([&] {
        SdlMixerAudio audio(&assets, log);
        EXPECT_LT(audio.play("Button_Sound1", false, 1.0f), 0);
    });
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    // Has to stop the test when it fails, since front() on an empty list is undefined.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().rfind("audio: ", 0), 0u) << log.lines().front();
}

}  // namespace
}  // namespace lq
