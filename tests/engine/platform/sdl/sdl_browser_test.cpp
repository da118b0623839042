/*
 * Points PATH at an empty folder for the length of one test, so that on Linux no xdg-open can be
 * found, then checks that the log names both the missing opener and the page.
 */
#include "engine/platform/sdl/sdl_browser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace {

// Runs with PATH set to a folder that holds no xdg-open, and puts it back.
struct NoOpener {
    std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("no_opener_" + std::to_string(::getpid()));
    // Read before the constructor body overwrites PATH. An unset PATH is kept as an empty string,
    // because a std::string must not be built from a null pointer.
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    NoOpener() {
        std::filesystem::create_directories(empty);
        setenv("PATH", empty.c_str(), 1);
    }
    ~NoOpener() {
        setenv("PATH", saved.c_str(), 1);
        std::filesystem::remove_all(empty);
    }
};

TEST(SdlBrowser, SaysSoWhenNoBrowserCanBeOpened) {
#if defined(__linux__)
    NoOpener none;
    lq::Log log;
    log.set_echo(false);
    lq::SdlBrowser browser(log);
    // The call still returns true here, so the log is where the failure shows.
    EXPECT_TRUE(browser.open("file:///usr/share/lacquer/web/rate.html"));
    EXPECT_TRUE(
        log.contains("browser: no web browser can be opened (xdg-open is not installed) for "
                     "file:///usr/share/lacquer/web/rate.html"));
#else
    GTEST_SKIP() << "the desktop's opener is found by SDL itself here";
#endif
}

}  // namespace
