/*
 * Checks which addresses a RecordingBrowser accepts and how file_url turns a path into an address.
 * A refused address gives false and stays out of the opened list, and what file_url builds must be
 * accepted in turn.
 */
#include "engine/platform/browser.h"

#include <gtest/gtest.h>

namespace {
using lq::RecordingBrowser;

TEST(Browser, OpensWebAddressesAndShippedPagesOnly) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://lacquer.example/rate", true},
        {"http://lacquer.example/", true},
        {"file:///usr/share/lacquer/web/rate.html", true},
        {"file://host/web/rate.html", false},
        {"file:web/rate.html", false},
        {"web/rate.html", false},
        {"javascript:alert(1)", false},
        {"https://x.example/a b", false},
        {"file:///tmp/x\"; rm -rf ~", false},
        {"", false},
    };
    for (const Case& c : cases) {
        RecordingBrowser browser;
        EXPECT_EQ(browser.open(c.url), c.opened) << c.url;
        EXPECT_EQ(browser.opened().size(), c.opened ? 1u : 0u) << c.url;
    }
}

TEST(Browser, AFileAddressEncodesWhatCouldBreakIt) {
    EXPECT_EQ(lq::file_url("/home/ana/Lacquer/web/rate.html"),
              "file:///home/ana/Lacquer/web/rate.html");
    EXPECT_EQ(lq::file_url("/home/ana/My Games/it's \"here\"/p.html"),
              "file:///home/ana/My%20Games/it%27s%20%22here%22/p.html");
    // A non-ASCII letter is encoded byte by byte, here C3 and A4, and a literal percent sign
    // becomes %25 so that it cannot pass for an escape.
    EXPECT_EQ(lq::file_url("/sp\xC3\xA4t/%.html"), "file:///sp%C3%A4t/%25.html");
    RecordingBrowser browser;
    EXPECT_TRUE(browser.open(lq::file_url("/a b/it's.html")));
}

}  // namespace
