#include "engine/runtime/engine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/tween/tween.h"

namespace {

// Commits into a map that outlives the engine, so a test can read what the
// engine wrote on its way out.
class RecordingStore final : public lq::Store {
  public:
    explicit RecordingStore(std::map<std::string, int>& committed) : committed_(committed) {}
    void commit() override {
        for (const auto& [key, value] : pending_)
            if (auto* i = std::get_if<int>(&value)) committed_[key] = *i;
        pending_.clear();
    }

  private:
    std::map<std::string, int>& committed_;
};

// What a script may do as it goes: write its progress, start a tween, ask
// the pointer.
class SavesOnDestroy : public lq::Component {
  public:
    explicit SavesOnDestroy(std::string key) : key_(std::move(key)) {}
    void on_destroy() override {
        lq::Engine& e = engine();
        e.store().set_int(key_, e.pointer.held() ? 2 : 1);
        e.tweens.add(lq::tween::move_local_x(object(), 3).duration(1));
    }

  private:
    std::string key_;
};

// The engine destroys every object before its own features go, so the
// on_destroy hooks of the running scene and of the objects kept across
// loads still find the store, the tweens and the pointer, and what they
// write is committed.
TEST(Engine, ObjectsThatGoWithTheEngineStillReachItsFeatures) {
    std::map<std::string, int> committed;
    {
        lq::Engine engine;
        engine.log.set_echo(false);
        engine.set_store(std::make_unique<RecordingStore>(committed));
        auto scene = std::make_unique<lq::Scene>("test", 0);
        for (const char* name : {"Shown", "Kept"}) {
            auto object = std::make_unique<lq::Object>(name);
            object->add<SavesOnDestroy>(std::string(name) + "_key");
            scene->add_root(std::move(object));
        }
        engine.open_scene(std::move(scene));
        engine.keep_across_loads(*engine.find("Kept"));
        engine.step(1.0 / 60);
        engine.end_frame();
    }
    EXPECT_EQ(committed, (std::map<std::string, int>{{"Kept_key", 1}, {"Shown_key", 1}}));
}

}  // namespace
