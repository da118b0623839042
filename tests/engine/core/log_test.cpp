#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace lq {
namespace {

// A damaged picture drawn on every frame of a journey once printed the same
// line 472 times, and a 200 KB name in a scene made 11 MB of log.
TEST(Log, AProblemMetAgainIsSaidOnceAndALongLineIsCut) {
    Log log;
    log.set_echo(false);
    for (int i = 0; i < 472; ++i) log.once("assets: cannot read the picture a.png");
    log.once("assets: cannot read the picture b.png");
    log.line("store: written");
    log.line("store: written");
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0], "assets: cannot read the picture a.png");
    EXPECT_EQ(log.lines()[1], "assets: cannot read the picture b.png");
    EXPECT_EQ(log.lines()[3], "store: written") << "plain lines are all kept";

    const std::string name(200'000, 'n');
    log.line("scene: no object \"" + name + "\"");
    for (int i = 0; i < 3; ++i) log.once("scene: no sprite \"" + name + "\"");
    const std::deque<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i : {4u, 5u}) {
        const std::string& cut = lines[i];
        EXPECT_LT(cut.size(), 1100u);
        EXPECT_NE(cut.find(" more characters)"), std::string::npos) << cut.substr(0, 40);
    }

    // Cut on a character, never inside one.
    log.line(std::string(999, 'a') + "\xC3\xA9" + std::string(50, 'b'));
    EXPECT_EQ(log.lines().back().substr(0, 1000), std::string(999, 'a') + ".");
}

}  // namespace
}  // namespace lq
