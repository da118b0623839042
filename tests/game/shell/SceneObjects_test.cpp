/*
 * Tests how a script finds objects, children and components through SceneLookup, and what a failed
 * lookup leaves in the log. Panel builds the small screen that the tests share: a parent with one
 * bare child and one that has a sprite, plus a script to look things up for. Tests and cases each
 * build a fresh Panel, because they count log lines from zero.
 */
#include "game/shell/SceneObjects.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "tests/game/shell/shell_screen.h"

// Does nothing itself; the name registered below is the one the expected log lines begin with.
struct Test_Script : lq::Behaviour {};
LQ_REGISTER(Test_Script) {}

namespace {
using shell_test::ShellScreen;

// Has no registration, so a lookup made for it has no class name to log under.
struct Unregistered_Script : lq::Behaviour {};

// The order of the children matters: "Plain" is child 0 and "Lit" is child 1, and the tests reach
// them by those numbers.
struct Panel : ShellScreen {
    Panel() : ShellScreen(screen::kModeSelection) {
        lq::Object& panel = add("Panel");
        add("Plain", &panel);
        add("Lit", &panel).add<lq::SpriteRenderer>();
        script = &add("Script").add<Test_Script>();
        open();
    }
    Test_Script* script;
    int log_lines() const { return static_cast<int>(engine.log.lines().size()); }
};

TEST(SceneLookup, FindsByNameChildAndComponent) {
    Panel s;
    const SceneLookup scene(*s.script);
    lq::Object* lit = scene.child(scene.find("Panel"), 1);
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->name(), "Lit");
    EXPECT_EQ(scene.component<lq::SpriteRenderer>(lit, "SpriteRenderer"),
              lit->get<lq::SpriteRenderer>());
    EXPECT_EQ(s.log_lines(), 0);
}

// A chain of lookups stops at the first missing link, which is logged once
// under the name the script's class registered; the links after it stay
// quiet.
TEST(SceneLookup, AChainSaysOnceWhereItBroke) {
    struct Case {
        const char* what;
        // Each chain breaks at a different link and must still run to its end, passing the null on
        // from call to call.
        std::function<lq::SpriteRenderer*(const SceneLookup&)> chain;
        const char* line;
    };
    const Case cases[] = {
        {"no object",
         [](const SceneLookup& l) {
             return l.component<lq::SpriteRenderer>(l.child(l.find("Banner"), 0), "SpriteRenderer");
         },
         "Test_Script: no object \"Banner\""},
        {"no child",
         [](const SceneLookup& l) {
             // "Panel" has two children, so child 5 is missing. The outer child and component
             // calls then receive null and must add no line of their own.
             return l.component<lq::SpriteRenderer>(l.child(l.child(l.find("Panel"), 5), 0),
                                                    "SpriteRenderer");
         },
         "Test_Script: \"Panel\" has no child 5"},
        {"no component",
         [](const SceneLookup& l) {
             return l.component<lq::SpriteRenderer>(l.child(l.find("Panel"), 0), "SpriteRenderer");
         },
         "Test_Script: \"Panel/Plain\" has no SpriteRenderer"},
    };
    for (const Case& c : cases) {
        // A new screen for each case keeps the count of one line from including the case before.
        Panel s;
        EXPECT_EQ(c.chain(SceneLookup(*s.script)), nullptr) << c.what;
        EXPECT_EQ(s.log_lines(), 1) << c.what;
        EXPECT_TRUE(s.engine.log.contains(c.line)) << c.what;
    }
}

TEST(SceneLookup, TheOneComponentOfATypeOrALineNamingTheScript) {
    Panel s;
    const SceneLookup scene(*s.script);
    EXPECT_EQ(scene.only<lq::SpriteRenderer>(), s.engine.find("Lit")->get<lq::SpriteRenderer>());
    EXPECT_EQ(s.log_lines(), 0);
    // This makes two renderers on the screen, so the lookup must return null and log a line
    // instead of picking one of them.
    s.engine.find("Plain")->add<lq::SpriteRenderer>();
    EXPECT_EQ(scene.only<lq::SpriteRenderer>(), nullptr);
    // Stops the test here if the log is empty, since back() on an empty list is undefined.
    ASSERT_EQ(s.log_lines(), 1);
    EXPECT_NE(s.engine.log.lines().back().find("Test_Script"), std::string::npos)
        << s.engine.log.lines().back();
}

TEST(SceneLookup, AnUnregisteredScriptIsLoggedAsSuch) {
    Panel s;
    auto& stray = s.engine.find("Plain")->add<Unregistered_Script>();
    SceneLookup(stray).find("Banner");
    EXPECT_TRUE(s.engine.log.contains("an unregistered component: no object \"Banner\""));
}

}  // namespace
