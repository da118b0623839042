/*
 * Checks that the menu panel is hidden when its screen opens, follows the show and hide calls, and
 * that an unset panel is logged.
 */
#include "game/shell/UIManager.h"

#include <gtest/gtest.h>

#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

TEST(UIManager, ThePanelStartsHiddenAndFollowsTheButtons) {
    ShellScreen s(2);
    lq::Object& panel = s.add("Menu_Panel");
    UIManager& toggle = s.add("Toggle").add<UIManager>();
    toggle.panelMenu = &panel;
    s.open();
    EXPECT_FALSE(panel.active_self());
    toggle.ShowMenu();
    EXPECT_TRUE(panel.active_self());
    // A second show must leave the panel open, so ShowMenu sets the state and does not flip it.
    toggle.ShowMenu();
    EXPECT_TRUE(panel.active_self());
    toggle.HideMenu();
    EXPECT_FALSE(panel.active_self());
}

TEST(UIManager, WithoutAPanelItLogs) {
    ShellScreen s(2);
    UIManager& toggle = s.add("Toggle").add<UIManager>();
    s.open();
    toggle.ShowMenu();
    EXPECT_TRUE(s.engine.log.contains("UIManager: no object \"panelMenu\""));
}

}  // namespace
