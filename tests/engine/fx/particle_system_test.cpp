/*
 * Loads small JSON scenes with one ParticleSystem each and checks how numbers that are too big are
 * handled. A number that fits the field's type loads and is lowered to a bound, with one log line;
 * a number the type cannot hold fails the load and yields no scene. The first test therefore opens
 * the scene and runs frames, while the second stops at the load result.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/scene_file.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

struct Emitter {
    const char* fields;
    const char* lowered;  // what the log says was lowered; "" for nothing
};

// A scene may ask an emitter for any number; memory and int conversions
// may not follow. The emitter keeps to its bounds and says so once.
TEST(ParticleSystem, AnEmitterAskedForTooMuchKeepsToItsBoundsAndSaysSo) {
    // The last case sits at the limits for burst and rate, so nothing may be logged, yet the live
    // count must still stay within its cap. For 1e30 just the start of the message is checked,
    // which leaves the printed digits open.
    const Emitter cases[] = {
        {R"("burst": 2147483647)", "lowered burst 2147483647 to 1000"},
        {R"("burst": 0, "rate": 1e7, "looping": true)", "lowered rate 10000000.000000 to 1000"},
        {R"("burst": 0, "rate": 1e30, "looping": true)", "lowered rate"},
        {R"("burst": 1000, "rate": 1000, "looping": true, "lifetime": 100)", ""},
    };
    for (const Emitter& c : cases) {
        SCOPED_TRACE(c.fields);
        testing::EngineFixture f;
        std::string text =
            std::string(R"({"objects": [{"name": "Fx", "children": [{"name": "Sparkle",
            "components": [{"type": "ParticleSystem", "play_on_awake": true, )") +
            c.fields + "}]}]}]}";
        SceneLoadResult loaded = load_scene_text(text, "fx.json", 0, f.engine);
        ASSERT_EQ(loaded.error, "");
        f.engine.open_scene(std::move(loaded.scene));
        auto* fx = f.engine.scene()->find("Fx")->child(0)->get<ParticleSystem>();
        for (int i = 0; i < 600; ++i) {
            f.frame();
            ASSERT_LE(fx->live_particles(), ParticleSystem::kMaxLive);
        }
        // Counted after all 600 frames, so a warning repeated on later frames would fail the test.
        int said = 0;
        for (const std::string& line : f.engine.log.lines())
            said += line.find("particles: Fx/Sparkle: more than an emitter may ask for") == 0;
        EXPECT_EQ(said, *c.lowered ? 1 : 0);
        if (*c.lowered) {
            EXPECT_NE(f.engine.log.lines().back().find(c.lowered), std::string::npos)
                << f.engine.log.lines().back();
        }
    }
}

TEST(ParticleSystem, NumbersTooLargeForTheFieldAreRefusedAtLoading) {
    testing::EngineFixture f;
    // The largest 64-bit integer, one below the smallest 32-bit one, and a value above the largest
    // 32-bit one written with an exponent.
    for (const char* burst : {"9223372036854775807", "-2147483649", "3e9"}) {
        SCOPED_TRACE(burst);
        std::string text = std::string(R"({"objects": [{"name": "Fx", "components": [
            {"type": "ParticleSystem", "burst": )") +
                           burst + "}]}]}";
        SceneLoadResult loaded = load_scene_text(text, "fx.json", 0, f.engine);
        EXPECT_EQ(loaded.scene, nullptr);
        EXPECT_NE(loaded.error.find("fx.json: Fx: ParticleSystem.burst:"), std::string::npos)
            << loaded.error;
    }
    // 1e39 is past the largest float, about 3.4e38; the 1e30 above still fits and is lowered
    // instead.
    SceneLoadResult huge = load_scene_text(
        R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem", "rate": 1e39}]}]})",
        "fx.json", 0, f.engine);
    EXPECT_EQ(huge.error,
              "fx.json: Fx: ParticleSystem.rate: the number is too large for this field");
}

}  // namespace
}  // namespace lq
