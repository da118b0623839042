/*
 * Exercises an engine's lookups and its changes of scene, mostly through a fixture that opens an
 * empty scene. The lookup tests place objects or services and ask for them by type or name. The
 * loading tests give the scene manager a table of files and a loader that makes named empty
 * scenes, ask for an index, and run frames to see which scene is open afterwards. A load is only a
 * request until the end of a frame or an explicit apply, so the order of load, step and end_frame
 * matters throughout.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

struct OnlyPalette : Component {};
struct OnlyScript : Behaviour {
    int updates = 0;
    void update() override { ++updates; }
};

LQ_REGISTER(OnlyPalette) {}
LQ_REGISTER(OnlyScript) {}

namespace {

TEST(WorldFindOnly, AnswersTheOneComponentAndNamesTheAskerOtherwise) {
    struct Case {
        const char* placed;  // one letter per object: p palette, i inactive, d destroyed, k kept
        bool found;
        const char* line;
    };
    // Inactive and kept objects count; destroyed ones do not. Two matches are an error and not a
    // choice of the first, and the line then lists where each one is.
    const Case cases[] = {
        {"", false, "find_only: Sizer needs one OnlyPalette in the scene and there is none"},
        {"p", true, ""},
        {"i", true, ""},
        {"k", true, ""},
        {"d", false, "find_only: Sizer needs one OnlyPalette in the scene and there is none"},
        {"pd", true, ""},
        {"pp", false,
         "find_only: Sizer needs one OnlyPalette in the scene and there are 2: Holder/O1, O0"},
        {"pk", false,
         "find_only: Sizer needs one OnlyPalette in the scene and there are 2: O1, O0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        testing::EngineFixture f;
        // Made before O0, so in the "pp" row its child O1 is listed ahead of O0.
        Object& holder = f.scene->create("Holder");
        std::vector<OnlyPalette*> made;
        for (int i = 0; c.placed[i]; ++i) {
            std::string name = "O" + std::to_string(i);
            // The first object is a root and later ones go under Holder, which is why a path such
            // as Holder/O1 can appear. In the "pk" row, O1 is kept across loads and is listed
            // without Holder.
            Object& o =
                i == 0 ? f.scene->create(name) : holder.add_child(std::make_unique<Object>(name));
            made.push_back(&o.add<OnlyPalette>());
            if (c.placed[i] == 'i') o.set_active(false);
            // No frame is run after this, so the search has to pass over an object still waiting
            // to be removed.
            if (c.placed[i] == 'd') f.engine.destroy(o);
            if (c.placed[i] == 'k') f.engine.keep_across_loads(o);
        }
        // Taken after the objects are set up, so only lines logged by the search count.
        std::size_t mark = f.engine.log.mark();
        OnlyPalette* hit = f.engine.find_only<OnlyPalette>("Sizer");
        EXPECT_EQ(hit != nullptr, c.found);
        if (c.found) {
            // In each row that finds something, the one palette left is on O0, the first made.
            EXPECT_EQ(hit, made.front());
        }
        if (*c.line) {
            EXPECT_TRUE(f.engine.log.contains_since(mark, c.line)) << f.engine.log.lines().back();
        } else {
            EXPECT_EQ(f.engine.log.mark(), mark) << "no line when there is exactly one";
        }
    }
}

TEST(WorldFindOnly, FindsByBaseTypeAndNamesUnregisteredTypesToo) {
    testing::EngineFixture f;
    auto& script = f.scene->create("Mode").add<OnlyScript>();
    EXPECT_EQ(f.engine.find_only<OnlyScript>("Painter"), &script);
    // A search for a base class finds the same component as one for its own type.
    EXPECT_EQ(f.engine.find_only<Behaviour>("Painter"), &script);
    f.scene->create("Mode2").add<OnlyScript>();
    // With a second script placed, the search that worked above now answers null.
    EXPECT_EQ(f.engine.find_only<OnlyScript>("Painter"), nullptr);
    EXPECT_TRUE(f.engine.log.lines().back().find("Painter needs one") != std::string::npos);
}

struct Audio {
    int volume = 3;
};
struct Album {};
struct LoudAudio : Audio {};

TEST(WorldServices, EachTypeHasItsOwnSlot) {
    Engine engine;
    EXPECT_EQ(engine.service<Audio>(), nullptr);
    Audio audio;
    Album album;
    engine.provide<Audio>(&audio);
    // The slot is chosen by the pointer's static type, here Album.
    engine.provide(&album);
    EXPECT_EQ(engine.service<Audio>(), &audio);
    EXPECT_EQ(engine.service<Album>(), &album);
    EXPECT_EQ(engine.service<LoudAudio>(), nullptr) << "a slot is for its exact type";
    LoudAudio loud;
    // The object is a LoudAudio but goes into the Audio slot named in the call, where it replaces
    // the one before.
    engine.provide<Audio>(&loud);
    EXPECT_EQ(engine.service<Audio>(), &loud);
    // Null empties this slot and leaves the others as they were.
    engine.provide<Audio>(nullptr);
    EXPECT_EQ(engine.service<Audio>(), nullptr);
    EXPECT_EQ(engine.service<Album>(), &album);
    Engine other;
    EXPECT_EQ(other.service<Album>(), nullptr) << "services belong to one engine";
}

TEST(World, FindLooksInTheSceneThenInWhatIsKeptAcrossLoads) {
    testing::EngineFixture f;
    // Made first on purpose: the scene's own Music, made later, must still be found ahead of the
    // kept one.
    Object& kept = f.scene->create("Music");
    f.engine.keep_across_loads(kept);
    Object& a = f.scene->create("Music");
    Object& hidden = a.add_child(std::make_unique<Object>("Hidden"));
    hidden.set_active(false);
    EXPECT_EQ(f.engine.find("Music"), &a);
    EXPECT_EQ(f.engine.find("Hidden"), &hidden) << "inactive objects are found";
    EXPECT_EQ(f.engine.find_all("Music"), (std::vector<Object*>{&a, &kept}));
    // Opening another scene takes away a and its child, so the kept object becomes the first
    // match. The current index is the one given to the new Scene.
    f.engine.open_scene(std::make_unique<Scene>("next", 1));
    EXPECT_EQ(f.engine.find("Music"), &kept);
    EXPECT_EQ(f.engine.find("Hidden"), nullptr);
    EXPECT_EQ(f.engine.scenes.current_index(), 1);
}

TEST(World, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    testing::EngineFixture f;
    f.engine.scenes.set_build_table({"zero.json", "one.json"});
    std::vector<std::string> asked;
    f.engine.scenes.set_loader([&](int index, const std::string& path) {
        asked.push_back(path);
        return std::make_unique<Scene>("s" + std::to_string(index), index);
    });
    auto& script = f.scene->create("S").add<OnlyScript>();
    // This only notes the request. The step still updates the old scene, and the loader is first
    // called from end_frame.
    f.engine.scenes.load(1);
    f.engine.step(1.0 / 60);
    EXPECT_EQ(script.updates, 1) << "the old scene finishes its frame";
    EXPECT_TRUE(asked.empty());
    f.engine.end_frame();
    EXPECT_EQ(asked, (std::vector<std::string>{"one.json"}));
    EXPECT_EQ(f.engine.scene()->name(), "s1");
    // The table has two entries and no fallback is set, so there is nothing to open in its place
    // and s1 stays.
    f.engine.scenes.load(7);
    f.frame();
    EXPECT_EQ(f.engine.scene()->name(), "s1") << "an index with no scene keeps the current one";
    EXPECT_TRUE(f.engine.log.contains("scenes: build index 7 has no scene"));
    EXPECT_TRUE(f.engine.log.contains("scenes: staying on 1"));
}

// A page fetches most of its files after its first frame: a load whose
// scene file is still on its way waits, the screen that asked running on,
// and happens at the end of the frame it arrives by; a load asked for
// meanwhile takes its place.
TEST(World, ALoadWhoseSceneFileIsOnItsWayWaitsForIt) {
    testing::EngineFixture f;
    f.engine.scenes.set_build_table({"zero.json", "one.json", "two.json"});
    std::set<std::string> coming = {"one.json", "two.json"};
    // The callback looks at coming by reference, so erasing a name from the set is how the test
    // lets that file arrive.
    f.engine.scenes.set_arrived([&](const std::string& path) { return !coming.count(path); });
    std::vector<std::string> asked;
    f.engine.scenes.set_loader([&](int index, const std::string& path) {
        asked.push_back(path);
        return std::make_unique<Scene>("s" + std::to_string(index), index);
    });
    auto& script = f.scene->create("S").add<OnlyScript>();
    f.engine.scenes.load(1);
    for (int i = 0; i < 3; ++i) f.frame();
    EXPECT_EQ(script.updates, 3) << "the screen that asked runs on";
    EXPECT_TRUE(asked.empty());
    // The request lasts through frames that could not serve it, and is not dropped or reported as
    // failed.
    EXPECT_EQ(f.engine.scenes.pending(), 1);

    f.engine.scenes.load(2);
    // The file of the replaced request arrives first. Had the manager kept both requests, s1 would
    // open in the next frame.
    coming.erase("one.json");
    f.frame();
    EXPECT_TRUE(asked.empty()) << "the later load took the place of the first";
    coming.erase("two.json");
    f.frame();
    EXPECT_EQ(asked, (std::vector<std::string>{"two.json"}));
    EXPECT_EQ(f.engine.scene()->name(), "s2");
    EXPECT_FALSE(f.engine.scenes.pending().has_value());
}

// A screen that cannot be built opens the fallback, which learns once what
// failed; the fallback failing too, or being the screen that failed, keeps
// the screen that asked.
TEST(World, AFailedLoadOpensTheFallbackAndKeepsWhatFailedForIt) {
    struct Case {
        const char* what;
        std::optional<int> fallback;
        std::vector<int> broken;
        int load;
        const char* opens;
    };
    // Each row starts from s1, so "s0" means that the fallback opened and "s1" that the old screen
    // stayed.
    const Case cases[] = {
        {"fallback", 0, {2}, 2, "s0"},
        {"no fallback", std::nullopt, {2}, 2, "s1"},
        {"fallback broken too", 0, {0, 2}, 2, "s1"},
        {"the fallback itself", 2, {2}, 2, "s1"},
        {"index without a file", 0, {}, 3, "s0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::EngineFixture f;
        f.engine.scenes.set_build_table({"zero.json", "one.json", "dir/two.json", ""});
        f.engine.scenes.set_fallback(c.fallback);
        // A null scene is the loader's way to say that it could not build one. No row breaks index
        // 1, so the first load below succeeds in all of them.
        f.engine.scenes.set_loader([&](int index, const std::string&) -> std::unique_ptr<Scene> {
            for (int b : c.broken)
                if (b == index) return nullptr;
            return std::make_unique<Scene>("s" + std::to_string(index), index);
        });
        f.engine.scenes.load(1);
        f.frame();
        ASSERT_EQ(f.engine.scene()->name(), "s1");
        f.engine.scenes.load(c.load);
        f.frame();
        EXPECT_EQ(f.engine.scene()->name(), c.opens);
        auto failure = f.engine.scenes.take_failure();
        ASSERT_TRUE(failure.has_value());
        // The failure names the screen asked for, even where the fallback broke as well.
        EXPECT_EQ(failure->index, c.load);
        // Only the file's own name is told: dir/two.json comes back as two.json.
        EXPECT_EQ(failure->file, c.load == 2 ? "two.json" : "");
        EXPECT_FALSE(f.engine.scenes.take_failure().has_value()) << "told once";
    }
}

// The first screen of a run falls back as any other does.
TEST(World, AFirstScreenThatCannotBeBuiltOpensTheFallback) {
    // A bare engine and not the fixture, which would already have opened a scene.
    Engine engine;
    engine.log.set_echo(false);
    engine.scenes.set_build_table({"zero.json", "one.json"});
    engine.scenes.set_fallback(1);
    engine.scenes.set_loader([](int index, const std::string&) -> std::unique_ptr<Scene> {
        if (index == 0) return nullptr;
        return std::make_unique<Scene>("s" + std::to_string(index), index);
    });
    engine.scenes.load(0);
    // The answer is about the scene asked for: it is false even though the fallback has been
    // opened by the time the call returns.
    EXPECT_FALSE(engine.apply_pending_load());
    ASSERT_NE(engine.scene(), nullptr);
    EXPECT_EQ(engine.scene()->name(), "s1");
    EXPECT_EQ(engine.scenes.take_failure()->index, 0);
}

TEST(World, AnInstantiatedCopyWakesAtOnceAndUpdatesInTheSameFrame) {
    testing::EngineFixture f;
    Object& original = f.scene->create("Tile");
    original.add<OnlyScript>();
    Object& grid = f.scene->create("Grid");
    Object* copy = f.engine.instantiate(original, &grid);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &grid);
    // Checked before any frame has run: the copy is live as soon as instantiate returns.
    EXPECT_TRUE(copy->live());
    f.frame();
    ASSERT_NE(copy->get<OnlyScript>(), nullptr);
    // One frame gives the copy one update, the same as its original, so it does not sit out the
    // frame it was made before.
    EXPECT_EQ(copy->get<OnlyScript>()->updates, 1);
    EXPECT_EQ(original.get<OnlyScript>()->updates, 1);
    // The copy still hangs under Grid until the next frame ends; after that the pointer must not
    // be used.
    f.engine.destroy(*copy);
    f.frame();
    EXPECT_EQ(grid.child_count(), 0u) << "destroyed objects go at the end of the frame";
}

}  // namespace
}  // namespace lq
