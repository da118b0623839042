/*
 * Plays the title splash against the clock: the logo waits small and transparent, grows, fades in,
 * settles at full size, and then the next screen opens.
 */
#include "game/shell/Account_Splash_Script.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

struct TitleSplash : ShellScreen {
    lq::Object* title;
    lq::SpriteRenderer* logo;

    TitleSplash() : ShellScreen(screen::kTitleSplash) {
        title = &add("Title");
        // Starting small and, below, fully transparent lets growth and fade be checked separately.
        title->transform().set_local_scale({0.2f, 0.2f, 1});
        logo = &title->add<lq::SpriteRenderer>();
        logo->tint = {1, 1, 1, 0};
        add("Splash").add<Account_Splash_Script>();
        open();
    }
    float scale() const { return title->transform().local_scale().x; }
};

TEST(TitleSplash, TheLogoBouncesUpThenFadesInThenTheConsentSplashFollows) {
    TitleSplash s;
    s.run_for(1.5);
    EXPECT_FLOAT_EQ(s.scale(), 0.2f) << "still waiting";
    s.run_for(0.25);
    EXPECT_GT(s.scale(), 0.2f);
    EXPECT_FLOAT_EQ(s.logo->tint.a, 0) << "the fade starts only now";
    s.run_for(0.15);
    EXPECT_FLOAT_EQ(s.logo->tint.a, 1);
    s.run_for(0.1);
    EXPECT_EQ(s.title->transform().local_scale(), (lq::Vec3{1, 1, 1}));
    // The runs above add up to 2.0 s, so this stops one frame before 4.75 s and the next frame
    // must change the screen.
    s.run_for(4.75 - 2.0 - kFrame);
    EXPECT_EQ(s.screen(), screen::kTitleSplash);
    s.frame();
    EXPECT_EQ(s.screen(), screen::kConsentSplash);
}

}  // namespace
