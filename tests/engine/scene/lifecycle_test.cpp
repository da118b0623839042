/*
 * Steps a running engine frame by frame and checks when component hooks run and when objects are
 * really freed. Recorder writes each hook into a log owned by the test, so the order can be
 * compared as a list. Destroying takes effect in two stages: the part is marked at once, and its
 * memory goes at the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

struct Recorder : Behaviour {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void awake() override { log->push_back("awake"); }
    void on_enable() override { log->push_back("enable"); }
    void start() override { log->push_back("start"); }
    void update() override { log->push_back("update"); }
    void on_disable() override { log->push_back("disable"); }
    void on_destroy() override { log->push_back("destroy"); }
};

using Log = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAcrossActivationAndDestruction) {
    Log log;  // outlives the engine, whose teardown still reports
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    o.add<Recorder>(&log);
    // Adding to an active object runs these two at once, while start and update wait for a frame.
    EXPECT_EQ(log, (Log{"awake", "enable"}));
    f.frame();
    EXPECT_EQ(log, (Log{"awake", "enable", "start", "update"}));
    o.set_active(false);
    f.frame();
    o.set_active(true);
    f.frame();
    f.engine.destroy(o);
    f.frame();
    // The frame spent inactive adds only the disable. Coming back adds enable and update but no
    // second awake or start, and the frame after destroy has no update.
    EXPECT_EQ(log, (Log{"awake", "enable", "start", "update", "disable", "enable", "update",
                        "disable", "destroy"}));
    EXPECT_EQ(f.scene->find("o"), nullptr);
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Log log;  // outlives the engine, whose teardown still reports
    testing::EngineFixture f;
    // The child's own flag stays on; it is the inactive parent that holds back awake.
    Object& parent = f.scene->create("parent");
    parent.set_active(false);
    Object& child = parent.add_child(std::make_unique<Object>("child"));
    child.add<Recorder>(&log);
    f.frame();
    EXPECT_TRUE(log.empty());
    parent.set_active(true);
    EXPECT_EQ(log, (Log{"awake", "enable"}));
    EXPECT_TRUE(child.active_in_hierarchy());
}

struct SelfRemover : Behaviour {
    int updates = 0;
    void update() override {
        ++updates;
        object().remove(*this);
    }
};

TEST(Lifecycle, ComponentMayRemoveItselfFromItsOwnHook) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    auto& c = o.add<SelfRemover>();
    // Step and end_frame are called apart because c may be read only between them: it is removed
    // but still allocated, and end_frame frees it.
    f.engine.step(1.0 / 60);
    EXPECT_EQ(c.updates, 1);
    EXPECT_TRUE(c.destroyed());
    EXPECT_EQ(o.get<SelfRemover>(), nullptr);
    f.engine.end_frame();
    EXPECT_TRUE(o.components().empty());
}

TEST(Lifecycle, RefTurnsNullWhenTargetIsFreed) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    Ref<Object> ref(&o);
    EXPECT_EQ(ref.get(), &o);
    f.engine.destroy(o);
    f.frame();
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(Lifecycle, KeptObjectsSurviveSceneChanges) {
    testing::EngineFixture f;
    Object& keep = f.scene->create("Sound");
    f.scene->create("gone");
    // Has to come before open_scene, which takes down whatever was not kept. The address is
    // compared below, so the object itself must survive and not a copy.
    f.engine.keep_across_loads(keep);
    f.engine.open_scene(std::make_unique<Scene>("next", 1));
    EXPECT_EQ(f.engine.find("Sound"), &keep);
    EXPECT_EQ(f.engine.find("gone"), nullptr);
    EXPECT_EQ(f.engine.scenes.current_index(), 1);
}

TEST(Lifecycle, LoadOfUnknownIndexLogsAndStays) {
    testing::EngineFixture f;
    // With one entry, 0 is the only valid index, so 7 must leave the scene alone and log a line.
    f.engine.scenes.set_build_table({"a.json"});
    f.scene->create("still-here");
    f.engine.scenes.load(7);
    f.frame();
    EXPECT_NE(f.engine.find("still-here"), nullptr);
    EXPECT_TRUE(f.engine.log.contains("build index 7 has no scene"));
}

}  // namespace
}  // namespace lq
