/*
 * Tests prefabs: parts written once in a scene file, or in a file shared by several, and copied
 * wherever an object names them. Most tests load JSON text, then follow references and bindings in
 * the built scene to see that each copy points into itself and not into the prefab or a sibling. A
 * probe component registered here supplies the fields, the reference and the operation being
 * wired. The remaining tests feed in malformed input and compare the error text, which must name
 * the file and, where one is known, the path of the copy.
 */
#include "engine/assets/prefabs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/scene_file.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// Carries one field of each kind that copying has to handle: plain values, which overrides
// replace, and a reference and a binding, which have to be pointed anew in each copy.
struct PrefabProbe : Behaviour, Bindable {
    int order = 0;
    std::string label;
    Ref<Object> part;
    std::vector<Binding> on_tap;
    // Not owned and null by default, in which case a hit leaves no trace. The list must outlive
    // any hit made while this is set.
    std::vector<std::string>* fired = nullptr;
    // Records the full path of the object that was hit, so a binding that landed in the wrong copy
    // shows up by name.
    void hit() {
        if (fired) fired->push_back(object().path());
    }
    const std::vector<Binding>& bindings() const override { return on_tap; }
};

LQ_REGISTER(PrefabProbe) {
    r.field("order", &PrefabProbe::order)
        .field("label", &PrefabProbe::label)
        .field("part", &PrefabProbe::part)
        .field("on_tap", &PrefabProbe::on_tap)
        .op("hit", &PrefabProbe::hit);
}

namespace {

SceneLoadResult load(testing::EngineFixture& f, const std::string& text) {
    return load_scene_text(text, "s.json", 0, f.engine);
}

// A fragment without its outer braces, so that each test can add its own objects or templates
// after it. The references go both ways: Slot points down to Lit by a path that starts at the
// prefab's own name, Lit points back up to Slot, and the binding names Lit without that prefix.
// All of them must still resolve once the copy has another name.
const char* star_prefab = R"("prefabs": [
    {"name": "Slot", "position": [9, 9], "components": [
        {"type": "PrefabProbe", "order": 5, "label": "slot", "part": "Slot/Lit",
         "on_tap": [{"op": "PrefabProbe.hit", "target": "Lit"}]}],
     "children": [{"name": "Lit", "active": false, "components": [
        {"type": "PrefabProbe", "order": 6, "part": "Slot"}]}]}])";

TEST(Prefabs, EachCopyTakesItsOverridesAndPointsIntoItself) {
    testing::EngineFixture f;
    // Star1 changes just its name and position, so the rest must come from the prefab. Star2 sets
    // its root's values through "fields" and those of its child through "overrides".
    auto result = load(f, std::string("{") + star_prefab + R"(, "objects": [
        {"name": "Panel", "children": [
            {"prefab": "Slot", "name": "Star1", "position": [-1, 0.5]},
            {"prefab": "Slot", "name": "Star2", "position": [1, 0.5],
             "fields": {"PrefabProbe.order": 7, "PrefabProbe.label": "second"},
             "overrides": {"Lit": {"active": true, "fields": {"PrefabProbe.order": 8}}}}]}]})");
    ASSERT_EQ(result.error, "");
    // The scene moves into the engine here, so from now on it is reached through the engine and
    // not through result.
    f.engine.open_scene(std::move(result.scene));
    Scene& s = *f.engine.scene();
    EXPECT_EQ(s.find("Slot"), nullptr) << "a prefab is no object of the scene";
    std::vector<std::string> fired;
    struct Expect {
        const char* name;
        Vec3 position;
        int order, lit_order;
        bool lit_active;
        const char* label;
    };
    // The prefab's position of 9, 9 is replaced in both, and a position of two numbers leaves z at
    // 0. Star1 keeps 5, 6 and "slot"; Star2 has 7, 8 and "second".
    const Expect copies[] = {{"Star1", {-1, 0.5f, 0}, 5, 6, false, "slot"},
                             {"Star2", {1, 0.5f, 0}, 7, 8, true, "second"}};
    for (const Expect& e : copies) {
        SCOPED_TRACE(e.name);
        Object* star = s.find(e.name);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->parent(), s.find("Panel"));
        EXPECT_EQ(star->transform().local_position(), e.position);
        Object* lit = star->find_child("Lit");
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->active_self(), e.lit_active);
        auto* probe = star->get<PrefabProbe>();
        EXPECT_EQ(probe->order, e.order);
        EXPECT_EQ(probe->label, e.label);
        EXPECT_EQ(lit->get<PrefabProbe>()->order, e.lit_order);
        EXPECT_EQ(probe->part.get(), lit) << "the prefab's own name points into the copy";
        EXPECT_EQ(lit->get<PrefabProbe>()->part.get(), star);
        // Set on Lit alone: a binding that hit the star's own probe would record nothing. Star1's
        // Lit keeps its pointer during the second round, so a binding of Star2 that went there
        // would be recorded as Panel/Star1/Lit and fail the comparison.
        lit->get<PrefabProbe>()->fired = &fired;
        fired.clear();
        probe->on_tap[0]();
        EXPECT_EQ(fired, (std::vector<std::string>{std::string("Panel/") + e.name + "/Lit"}));
    }
}

TEST(Prefabs, PrefabsPlaceOtherPrefabsAndOuterOverridesReachInside) {
    testing::EngineFixture f;
    // Three layers: Main_Hand is a copy of Hand, which holds two copies of Nail. Overrides reach a
    // part by names, as in Thumb/Gloss, or by a child's index, as in Ring/1, where Shape is 0 and
    // Gloss is 1. They can also add children, here a further Nail under Thumb.
    auto result = load(f, R"({"prefabs": [
        {"name": "Nail", "components": [{"type": "PrefabProbe", "part": "Nail/Gloss"}],
         "children": [{"name": "Shape"}, {"name": "Gloss", "components": [{"type": "PrefabProbe"}]}]},
        {"name": "Hand", "components": [{"type": "PrefabProbe", "part": "Ring"}],
         "children": [{"prefab": "Nail", "name": "Thumb", "position": [-1, 0]},
                      {"prefab": "Nail", "name": "Ring", "position": [1, 0],
                       "overrides": {"Gloss": {"fields": {"PrefabProbe.order": 2}}}}]}],
      "objects": [{"prefab": "Hand", "name": "Main_Hand",
                   "overrides": {"Thumb/Gloss": {"active": false},
                                 "Ring/1": {"fields": {"PrefabProbe.order": 3}},
                                 "Thumb": {"children": [{"prefab": "Nail", "name": "Extra"}]}}}]})");
    ASSERT_EQ(result.error, "");
    Scene& s = *result.scene;
    Object* hand = s.find("Main_Hand");
    ASSERT_NE(hand, nullptr);
    // The added Extra belongs under Thumb, so the hand itself still has two children.
    ASSERT_EQ(hand->child_count(), 2u);
    Object* thumb = hand->child(0);
    Object* ring = hand->child(1);
    EXPECT_EQ(thumb->name(), "Thumb");
    EXPECT_FALSE(thumb->find_child("Gloss")->active_self());
    EXPECT_TRUE(ring->find_child("Gloss")->active_self());
    // The order starts at 0, Hand sets it to 2 for its Ring, and Main_Hand sets it to 3 after
    // that.
    EXPECT_EQ(ring->find_child("Gloss")->get<PrefabProbe>()->order, 3) << "outer overrides last";
    EXPECT_EQ(hand->get<PrefabProbe>()->part.get(), ring);
    // Nail's reference is written as Nail/Gloss, yet the copies are called Thumb and Ring, so the
    // prefab's name has to stand for the root of whichever copy is being built.
    EXPECT_EQ(thumb->get<PrefabProbe>()->part.get(), thumb->find_child("Gloss"));
    EXPECT_EQ(ring->get<PrefabProbe>()->part.get(), ring->find_child("Gloss"));
    Object* extra = thumb->find_child("Extra");
    ASSERT_NE(extra, nullptr);
    // Extra sits inside Thumb, which has a Gloss of its own; the reference must pick the nearer
    // one, inside Extra.
    EXPECT_EQ(extra->get<PrefabProbe>()->part.get(), extra->find_child("Gloss"));
}

// Two copies happen in turn: the prefab into the template at load, then the template into the
// scene by instantiate. The references must follow both times, or the clone would point at parts
// of the template.
TEST(Prefabs, ATemplateMadeOfAPrefabClonesWithItsWiring) {
    testing::EngineFixture f;
    auto result = load(f, std::string("{") + star_prefab + R"(, "objects": [{"name": "Grid"}],
        "templates": [{"prefab": "Slot", "name": "Tile"}]})");
    ASSERT_EQ(result.error, "");
    f.engine.open_scene(std::move(result.scene));
    Scene& s = *f.engine.scene();
    Object* copy = f.engine.instantiate(*s.find_template("Tile"), s.find("Grid"));
    EXPECT_EQ(copy->get<PrefabProbe>()->part.get(), copy->find_child("Lit"));
    EXPECT_EQ(copy->find_child("Lit")->get<PrefabProbe>()->part.get(), copy);
}

// The text is the tail of a scene file, put after the shared prefab in one test and used whole in
// another; the error must match in full.
struct Bad {
    const char* text;
    const char* error;
};

TEST(Prefabs, ErrorsNameTheFileAndTheCopysPath) {
    // Ends in a comma, so each case supplies the remaining keys and the closing brace.
    const std::string prefab = std::string("{") + star_prefab + ", ";
    // An index that leads nowhere must be reported like an unknown name. Lit has no children, so
    // Lit/0 fails, and the number of twenty nines is larger than 64 bits can hold, so it must not
    // turn into some valid index. A wrong value inside a part is reported under the part's path,
    // S2/Lit, while a reference that finds nothing is reported with its target alone.
    const Bad cases[] = {
        {R"("objects": [{"name": "P", "children": [{"prefab": "Slab", "name": "S1"}]}]})",
         "s.json: P/S1: unknown prefab \"Slab\""},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "overrides": {"Lid": {"active": true}}}]})",
         "s.json: S1: overrides: prefab \"Slot\" has no part \"Lid\""},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "overrides": {"Lit/0": {"active": true}}}]})",
         "s.json: S1: overrides: prefab \"Slot\" has no part \"Lit/0\""},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "overrides": {"99999999999999999999": {"active": true}}}]})",
         "s.json: S1: overrides: prefab \"Slot\" has no part \"99999999999999999999\""},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "fields": {"BoxCollider.size": [1, 1]}}]})",
         "s.json: S1: fields: prefab \"Slot\" has no BoxCollider here to set BoxCollider.size"},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "fields": {"order": 1}}]})",
         "s.json: S1: fields: \"order\" is not of the form Type.field"},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "colour": "red"}]})",
         "s.json: S1: unknown key \"colour\" in a prefab's copy"},
        {R"("objects": [{"prefab": "Slot", "name": "S1", "overrides": {"Lit": {"prefab": "Slot"}}}]})",
         "s.json: S1: overrides: Lit: unknown key \"prefab\" in a prefab's copy"},
        {R"("objects": [{"prefab": "Slot", "name": "S2", "overrides": {"Lit": {"fields": {"PrefabProbe.order": "x"}}}}]})",
         "s.json: S2/Lit: PrefabProbe.order: expected a number"},
        {R"("objects": [{"prefab": "Slot", "name": "S3", "fields": {"PrefabProbe.part": "Nowhere"}}]})",
         "s.json: no object \"Nowhere\" in the scene"},
        {R"("objects": [{"prefab": 3}]})", "s.json: objects: \"prefab\" must name a prefab"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        testing::EngineFixture f;
        auto result = load(f, prefab + c.text);
        // A failed load hands back no scene at all, not the part built before the error.
        EXPECT_EQ(result.scene, nullptr);
        EXPECT_EQ(result.error, c.error);
    }
}

// Neither prefab names itself directly; the loop closes through the other. Top stands for A in the
// path because a copy goes by its own name, while the unnamed children go by their prefab's name,
// which gives Top/B/A.
TEST(Prefabs, APrefabThatContainsItselfIsRefused) {
    testing::EngineFixture f;
    auto result = load(f, R"({"prefabs": [
        {"name": "A", "children": [{"prefab": "B"}]}, {"name": "B", "children": [{"prefab": "A"}]}],
        "objects": [{"prefab": "A", "name": "Top"}]})");
    EXPECT_EQ(result.scene, nullptr);
    EXPECT_EQ(result.error, "s.json: Top/B/A: prefab \"A\" contains itself");
}

TEST(Prefabs, APrefabWrittenTwiceOrWithoutANameIsRefused) {
    // The lists of objects are empty, so these faults must be found while the prefabs are read and
    // not when one is placed.
    const Bad cases[] = {
        {R"({"prefabs": [{"name": "A"}, {"name": "A"}], "objects": []})",
         "s.json: prefabs: \"A\" is written twice"},
        {R"({"prefabs": [{"children": []}], "objects": []})",
         "s.json: prefabs: a prefab needs a \"name\""},
        {R"({"prefabs": {"A": {}}, "objects": []})", "s.json: prefabs: expected a list"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        testing::EngineFixture f;
        EXPECT_EQ(load(f, c.text).error, c.error);
    }
}

}  // namespace
}  // namespace lq

namespace lq {
namespace {

// A scene and a shared prefab file in a fresh folder.
struct SharedPrefabFolder {
    std::filesystem::path dir;
    SharedPrefabFolder() {
        // Made from the running test's name, so two tests do not share a folder. There is no
        // current test outside a test body, so this must be constructed inside one.
        dir = std::filesystem::temp_directory_path() /
              ("lq-prefab-files-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~SharedPrefabFolder() { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is returned. Writing a name again replaces the earlier content.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST(PrefabFiles, SceneFilesPlacePrefabsOfASharedFile) {
    testing::EngineFixture f;
    SharedPrefabFolder folder;
    // The fragment closed by a brace is a complete shared file: prefabs and no objects.
    folder.write("shared.json", std::string("{") + star_prefab + "}");
    // The shared file is named without a folder and is found beside the scene file.
    std::string scene = folder.write("screen.json", R"({"prefab_files": ["shared.json"],
        "objects": [{"prefab": "Slot", "name": "Star1"}]})");
    auto result = load_scene_file(scene, 0, f.engine);
    ASSERT_EQ(result.error, "");
    f.engine.open_scene(std::move(result.scene));
    Object* star = f.engine.scene()->find("Star1");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->get<PrefabProbe>()->part.get(), star->child(0));
}

// A name with a folder in it is refused for its form, whether it points up or down. Listing a file
// twice fails because its Slot would then be defined twice. The broken file is valid JSON but has
// no prefabs.
TEST(PrefabFiles, RefusesWhatIsNoSharedFileOfPrefabs) {
    const struct {
        const char* list;
        const char* error_part;
    } cases[] = {
        {R"(["missing.json"])", "cannot read"},
        {R"(["../shared.json"])", "is not a file name"},
        {R"(["sub/shared.json"])", "is not a file name"},
        {R"(["broken.json"])", "expected {\"prefabs\""},
        {R"(["shared.json", "shared.json"])", "written twice"},
        {R"("shared.json")", "expected a list"},
    };
    SharedPrefabFolder folder;
    folder.write("shared.json", std::string("{") + star_prefab + "}");
    folder.write("broken.json", "{\"objects\": []}");
    for (const auto& c : cases) {
        testing::EngineFixture f;
        // The same scene file is written anew for each case; the two shared files stay as they
        // are.
        std::string scene = folder.write(
            "screen.json", std::string(R"({"prefab_files": )") + c.list + R"(, "objects": []})");
        auto result = load_scene_file(scene, 0, f.engine);
        // Matches a piece of the message, so the wording around it may change without breaking the
        // test.
        EXPECT_NE(result.error.find(c.error_part), std::string::npos)
            << c.list << ": " << result.error;
        EXPECT_EQ(result.scene, nullptr);
    }
}

}  // namespace
}  // namespace lq
