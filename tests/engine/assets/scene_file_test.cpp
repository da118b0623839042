/*
 * Tests turning JSON text into a scene: objects with their transforms, components with typed
 * fields, references between objects, bindings that call registered operations, and templates kept
 * apart from the scene. A probe component registered here receives the values, and its operations
 * leave a string behind that shows which one ran and with what. Other tests check that bad input
 * gives no scene and an exact message, that nesting stops at a limit, and that a cloned template
 * shares no fields with its original.
 */
#include "engine/assets/scene_file.h"

#include <gtest/gtest.h>

#include "engine/input/box_collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/binding.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// Has a field for each kind of value the loader must convert, plus two operations, one with
// arguments and one without.
struct SceneFileProbe : Behaviour, Bindable {
    float speed = 0;
    std::vector<std::string> names;
    Ref<Object> friend_object;
    std::vector<Binding> on_tap;
    std::string last;
    // Joins both arguments into one string, so a single comparison covers their order and their
    // conversion. The number is cut to a whole one: "hi" and 3 give "hi3".
    void hello(std::string who, float times) {
        last = who + std::to_string(static_cast<int>(times));
    }
    void ping() { last = "ping"; }
    const std::vector<Binding>& bindings() const override { return on_tap; }
};

LQ_REGISTER(SceneFileProbe) {
    r.field("speed", &SceneFileProbe::speed)
        .field("names", &SceneFileProbe::names)
        .field("friend", &SceneFileProbe::friend_object)
        .field("on_tap", &SceneFileProbe::on_tap)
        .op("hello", &SceneFileProbe::hello)
        .op("ping", &SceneFileProbe::ping);
}

namespace {

TEST(SceneFile, BuildsObjectsFieldsReferencesAndBindings) {
    testing::EngineFixture f;
    // The reference "A/0" means the first child of A. It is written on an object that comes after
    // A, and that child is inactive, which must not stop it from being found.
    auto result = load_scene_text(R"({"objects": [
        {"name": "A", "position": [1, 2], "rotation": 30, "scale": 0.5, "children": [
            {"name": "B", "active": false, "components": [{"type": "BoxCollider", "size": [2, 1]}]}]},
        {"name": "P", "components": [{"type": "SceneFileProbe", "speed": 2.5, "names": ["x", "y"],
            "friend": "A/0", "on_tap": [{"op": "SceneFileProbe.hello", "target": "P", "args": ["hi", 3]},
                                         "SceneFileProbe.ping"]}]}],
        "templates": [{"name": "Tile"}]})",
                                  "t.json", 3, f.engine);
    ASSERT_EQ(result.error, "");
    Scene& s = *result.scene;
    Object* a = s.find("A");
    ASSERT_NE(a, nullptr);
    // Two numbers set x and y and leave z at 0. The single scale of 0.5 likewise applies to x and
    // y and leaves z at 1.
    EXPECT_EQ(a->transform().local_position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(a->transform().local_rotation().z, 30);
    EXPECT_EQ(a->transform().local_scale(), (Vec3{0.5f, 0.5f, 1}));
    EXPECT_FALSE(a->child(0)->active_self());
    EXPECT_EQ(a->child(0)->get<BoxCollider>()->size, (Vec2{2, 1}));
    auto* probe = s.find("P")->get<SceneFileProbe>();
    EXPECT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(probe->friend_object.get(), a->child(0));
    ASSERT_EQ(probe->on_tap.size(), 2u);
    EXPECT_EQ(probe->on_tap[0].label, "SceneFileProbe.hello");
    probe->on_tap[0]();
    EXPECT_EQ(probe->last, "hi3");
    // Written as a bare string with no target, so it runs on the probe's own object.
    probe->on_tap[1]();
    EXPECT_EQ(probe->last, "ping");
    // A template is found by find_template alone; a search of the scene's objects must not return
    // it.
    EXPECT_NE(s.find_template("Tile"), nullptr);
    EXPECT_EQ(s.find("Tile"), nullptr);
}

// The text is a whole scene file, and the error is compared in full.
struct Bad {
    const char* text;
    const char* error;
};

// {"name": "N", "children": [ ... ]} with `levels` objects in a line.
std::string nested_object(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{\"name\": \"N\", \"children\": [";
    // Closes as many lists and objects as were opened, so the innermost object has an empty list
    // of children.
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

std::string nested(int levels) {
    return "{\"objects\": [" + nested_object(levels) + "]}";
}

// Building recurses, so nesting without end must stop at a limit with a
// message instead of at the end of the stack; screens as deep as real ones load.
TEST(SceneFile, NestingDeeperThanTheLimitIsRefusedNamingThePlace) {
    testing::EngineFixture f;
    // Sixty objects in a line make about 120 levels of JSON, which is within the limit.
    EXPECT_EQ(load_scene_text(nested(60), "t.json", 0, f.engine).error, "");
    for (int levels : {150, 10000}) {
        SceneLoadResult deep = load_scene_text(nested(levels), "t.json", 0, f.engine);
        EXPECT_EQ(deep.scene, nullptr);
        std::string place;
        // Each object opens two levels, itself and its list of children, after the two opened by
        // the file's own object and list. The 100th object would therefore be at level 201, and
        // the path names the 99 above it. Both depths stop at the same place, so the message is
        // the same.
        for (int i = 0; i < 99; ++i) place += i ? "/N" : "N";
        EXPECT_EQ(deep.error, "t.json: " + place + ": nested deeper than 200 levels");
    }
    // Prefabs have to meet the limit as well, even when no object places them.
    SceneLoadResult in_prefab = load_scene_text(
        "{\"prefabs\": [" + nested_object(10000) + "], \"objects\": []}", "t.json", 0, f.engine);
    EXPECT_NE(in_prefab.error.find("nested deeper than 200 levels"), std::string::npos)
        << in_prefab.error;
}

TEST(SceneFile, ErrorsNameTheFileTheObjectAndTheField) {
    // Messages grow more exact with what is known: a fault in a list gives the index, as in [0],
    // and one in a component gives the object's path and the field. References and the argument
    // count of a binding are reported without the object that holds them. The index of twenty
    // nines does not fit in 64 bits and must count as no object, although A does have a child.
    const Bad cases[] = {
        {"{not json", "t.json: not valid JSON"},
        {"[]", "t.json: expected {\"objects\": [...]}"},
        {R"({"objects": [{"nom": "x"}]})", "t.json: objects: an object needs a \"name\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "t.json: A/B: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "SceneFileProbe", "sped": 1}]}]})",
         "t.json: A: SceneFileProbe: unknown field \"sped\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "SceneFileProbe", "speed": "fast"}]}]})",
         "t.json: A: SceneFileProbe.speed: expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "SceneFileProbe", "friend": "Ghost"}]}]})",
         "t.json: no object \"Ghost\" in the scene"},
        {R"({"objects": [{"name": "A", "components": [{"type": "SceneFileProbe", "on_tap": ["SceneFileProbe.fly"]}]}]})",
         "t.json: A: SceneFileProbe.on_tap: [0]: SceneFileProbe has no operation \"fly\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "SceneFileProbe",
             "on_tap": [{"op": "SceneFileProbe.hello", "args": [1]}]}]}]})",
         "t.json: binding SceneFileProbe.hello: takes 2 argument(s)"},
        {R"({"objects": [{"name": "A", "position": [1]}]})",
         "t.json: A: position: expected a list of 2 to 3 numbers"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B"}]}, {"name": "P", "components": [
             {"type": "SceneFileProbe", "friend": "A/99999999999999999999"}]}]})",
         "t.json: no object \"A/99999999999999999999\" in the scene"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh engine for each case, so nothing a failed load left behind can affect the next.
        testing::EngineFixture f;
        auto result = load_scene_text(c.text, "t.json", 0, f.engine);
        EXPECT_EQ(result.scene, nullptr);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(SceneFile, ClonedTemplateWakesWithItsOwnCopyOfFields) {
    testing::EngineFixture f;
    auto result = load_scene_text(
        R"({"objects": [{"name": "Grid"}], "templates": [{"name": "Tile", "components": [{"type": "SceneFileProbe", "speed": 4}], "children": [{"name": "Caption"}]}]})",
        "t.json", 0, f.engine);
    ASSERT_EQ(result.error, "");
    f.engine.open_scene(std::move(result.scene));
    Scene& s = *f.engine.scene();
    Object* copy = f.engine.instantiate(*s.find_template("Tile"), s.find("Grid"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), s.find("Grid"));
    EXPECT_EQ(copy->child(0)->name(), "Caption");
    // Changing the clone must leave the template at 4, or later clones would start with the
    // altered value.
    copy->get<SceneFileProbe>()->speed = 9;
    EXPECT_EQ(s.find_template("Tile")->get<SceneFileProbe>()->speed, 4);
}

}  // namespace
}  // namespace lq
