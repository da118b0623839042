/*
 * Copies object trees and checks where the references in the copy lead. A reference to a part of
 * the copied tree must move to the matching part of the copy, and one to an object outside it must
 * stay as it was. TileTree builds its tree in code for object and component references, while
 * bindings are tested on a template loaded from JSON. Most checks compare paths, because a copy
 * keeps the names of its original and differs by where it hangs.
 */
#include "engine/scene/clone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/scene_file.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// A component that others point at, so that component references are covered.
struct CloneMark : Component {
    int value = 0;
};

// Holds one reference of every kind a scene can give a field, and records
// on which object its operations ran.
struct CloneProbe : Behaviour, Bindable {
    Ref<Object> other;
    Ref<CloneMark> mark;
    std::vector<Ref<Object>> others;
    std::vector<Binding> on_tap;
    // Left out of the registration below; the tests set it on the probes after the copy is made.
    // While it is null, hit and point record nothing.
    std::vector<std::string>* fired = nullptr;
    void hit() {
        // The path tells a copy from its template where the bare name could not: a part named Face
        // occurs in both.
        if (fired) fired->push_back(object().path());
    }
    void point(Ref<Object> at) {
        if (fired) fired->push_back(object().path() + "->" + (at ? at->path() : "null"));
    }
    const std::vector<Binding>& bindings() const override { return on_tap; }
};

LQ_REGISTER(CloneMark) {
    r.field("value", &CloneMark::value);
}

LQ_REGISTER(CloneProbe) {
    r.field("other", &CloneProbe::other)
        .field("mark", &CloneProbe::mark)
        .field("others", &CloneProbe::others)
        .field("on_tap", &CloneProbe::on_tap)
        .op("hit", &CloneProbe::hit)
        .op("point", &CloneProbe::point);
}

namespace {

// Tile / Face / Glint, with Board beside it in the scene.
struct TileTree {
    // Must stay the first member. Members are initialised in the order they are declared, and
    // board and tile are made in f.scene, face in tile, and glint in face.
    testing::EngineFixture f;
    Object& board = f.scene->create("Board");
    Object& tile = f.scene->create("Tile");
    Object& face = tile.add_child(std::make_unique<Object>("Face"));
    Object& glint = face.add_child(std::make_unique<Object>("Glint"));

    Object* by_name(const std::string& name) {
        if (name == "Board") return &board;
        if (name == "Tile") return &tile;
        if (name == "Face") return &face;
        if (name == "Glint") return &glint;
        // The empty target name of a RefCase ends up here and so becomes a null reference.
        return nullptr;
    }
    // The copy's part at the same place as original, or original itself
    // when it lies outside the tile.
    static std::string expected_path(const std::string& name) {
        if (name == "Board" || name.empty()) return name;
        // These paths hold only for a copy instantiated under Board, as both users of this
        // function do. The original stays at the root with the path Tile, so a reference that was
        // not moved shows up as a different path.
        if (name == "Tile") return "Board/Tile";
        if (name == "Face") return "Board/Tile/Face";
        return "Board/Tile/Face/Glint";
    }
};

std::string path_or_empty(const Object* o) {
    return o ? o->path() : "";
}

struct RefCase {
    const char* holder;  // the part of the tile that holds the reference
    const char* target;  // what it points at ("" for null)
};

// Covers a part pointing at itself, down the tree, up to the root of the tile, outside it and at
// nothing.
const RefCase ref_cases[] = {
    {"Tile", "Tile"},  {"Tile", "Face"},   {"Tile", "Glint"}, {"Tile", "Board"}, {"Tile", ""},
    {"Glint", "Tile"}, {"Glint", "Glint"}, {"Face", "Glint"}, {"Face", "Board"},
};

TEST(Clone, ObjectReferencesInsideTheCopyPointIntoTheCopy) {
    for (const RefCase& c : ref_cases) {
        SCOPED_TRACE(std::string(c.holder) + " -> " + c.target);
        TileTree t;
        auto& probe = t.by_name(c.holder)->add<CloneProbe>();
        probe.other = t.by_name(c.target);
        // The second item is the outside board, so one list mixes an item that may have to move
        // with one that must not.
        probe.others = {t.by_name(c.target), &t.board};
        Object* copy = t.f.engine.instantiate(t.tile, &t.board);
        ASSERT_NE(copy, nullptr);
        // The tree holds a single probe, on whichever part the case names, so the search finds its
        // copy, including when that part is the root. For Glint -> Tile, other in the copy must
        // have the path Board/Tile, not Tile.
        auto* copied = copy->get_in_children<CloneProbe>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(path_or_empty(copied->other.get()), TileTree::expected_path(c.target));
        ASSERT_EQ(copied->others.size(), 2u);
        EXPECT_EQ(path_or_empty(copied->others[0].get()), TileTree::expected_path(c.target));
        EXPECT_EQ(copied->others[1].get(), &t.board);
        EXPECT_EQ(path_or_empty(probe.other.get()), path_or_empty(t.by_name(c.target)))
            << "the original keeps its wiring";
    }
}

TEST(Clone, ComponentReferencesFollowTheirObject) {
    for (const char* target : {"Tile", "Face", "Glint", "Board"}) {
        SCOPED_TRACE(target);
        TileTree t;
        auto& mark = t.by_name(target)->add<CloneMark>();
        auto& probe = t.face.add<CloneProbe>();
        probe.mark = &mark;
        Object* copy = t.f.engine.instantiate(t.tile, &t.board);
        CloneMark* seen = copy->get_in_children<CloneProbe>()->mark.get();
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->object().path(), TileTree::expected_path(target));
        // The path check cannot tell whether the component itself was duplicated, so this compares
        // addresses: only the mark on Board, outside the tile, may be the very same one.
        EXPECT_EQ(seen == &mark, std::string(target) == "Board");
    }
}

// The first copy sits at the root and has the same path as the original, so pointers are compared
// here instead of paths. child(0)->child(0) is Face and then Glint. Had the first copy still
// pointed at the original's Glint, that part would lie outside the tree copied next, and the
// second copy would point there too.
TEST(Clone, TheCopyOfACopyPointsIntoItself) {
    TileTree t;
    t.tile.add<CloneProbe>().other = &t.glint;
    Object* first = t.f.engine.instantiate(t.tile, nullptr);
    Object* second = t.f.engine.instantiate(*first, &t.board);
    EXPECT_EQ(second->get<CloneProbe>()->other.get(), second->child(0)->child(0));
    EXPECT_EQ(first->get<CloneProbe>()->other.get(), first->child(0)->child(0));
}

// Bindings come from a scene file: that is where a button gets its target.
const char* template_scene = R"({"objects": [
    {"name": "Board", "components": [{"type": "CloneProbe"}]}],
  "templates": [{"name": "Tile", "components": [
      {"type": "CloneProbe", "other": "Tile/Face/Glint", "on_tap": [
        {"op": "CloneProbe.hit", "target": "Tile"},
        {"op": "CloneProbe.hit", "target": "Face"},
        {"op": "CloneProbe.hit", "target": "Tile/Face/Glint"},
        {"op": "CloneProbe.hit", "target": "Board"},
        "CloneProbe.hit",
        {"op": "CloneProbe.point", "target": "Tile", "args": ["Glint"]},
        {"op": "CloneProbe.point", "target": "Tile", "args": ["Board"]}]}],
    "children": [{"name": "Face", "components": [{"type": "CloneProbe"}], "children": [
      {"name": "Glint", "components": [{"type": "CloneProbe"}]}]}]}]})";

TEST(Clone, ABindingInsideTheTemplateFiresOnTheCopy) {
    std::vector<std::string> fired;
    testing::EngineFixture f;
    auto result = load_scene_text(template_scene, "t.json", 0, f.engine);
    ASSERT_EQ(result.error, "");
    f.engine.open_scene(std::move(result.scene));
    Scene& s = *f.engine.scene();
    Object* board = s.find("Board");
    const Object* tile = s.find_template("Tile");
    EXPECT_EQ(tile->get<CloneProbe>()->other.get(), tile->child(0)->child(0))
        << "a template names its own child";
    Object* copy = f.engine.instantiate(*tile, board);
    // Renamed before anything fires, so a binding that looked up its target by the name Tile at
    // call time would miss the copy.
    copy->set_name("Tile_3");
    // Runs after instantiate so that it reaches the copy's probes, and covers Board as well
    // because the fourth binding fires there.
    f.engine.for_each_live_object([&](Object& o) {
        for (auto& c : o.components())
            if (auto* p = dynamic_cast<CloneProbe*>(c.get())) p->fired = &fired;
    });
    auto* probe = copy->get<CloneProbe>();
    EXPECT_EQ(probe->other.get(), copy->child(0)->child(0));
    // In the order of on_tap in the template. The fifth entry has no target and still runs on the
    // copy's root, although Board has a CloneProbe too: the template's own tree comes first. The
    // sixth moves both its target and its argument into the copy, while the seventh keeps Board as
    // its argument.
    const char* expected[] = {
        "Board/Tile_3",
        "Board/Tile_3/Face",
        "Board/Tile_3/Face/Glint",
        "Board",
        "Board/Tile_3",
        "Board/Tile_3->Board/Tile_3/Face/Glint",
        "Board/Tile_3->Board",
    };
    ASSERT_EQ(probe->on_tap.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        fired.clear();
        probe->on_tap[i]();
        EXPECT_EQ(fired, (std::vector<std::string>{expected[i]}));
    }
}

TEST(Clone, ABindingToADestroyedCopyDoesNothing) {
    std::vector<std::string> fired;
    testing::EngineFixture f;
    auto result = load_scene_text(template_scene, "t.json", 0, f.engine);
    ASSERT_EQ(result.error, "");
    f.engine.open_scene(std::move(result.scene));
    Object* copy = f.engine.instantiate(*f.engine.scene()->find_template("Tile"), nullptr);
    // Taken by value, since the probe that owns the list is freed by the frame below.
    Binding tap = copy->get<CloneProbe>()->on_tap[0];
    // Without this, hit would record nothing even if it ran, and the empty list at the end would
    // prove nothing.
    copy->get<CloneProbe>()->fired = &fired;
    f.engine.destroy(*copy);
    f.frame();
    tap();
    EXPECT_TRUE(fired.empty());
}

TEST(Clone, CopiesPoseActivityAndChildOrderButNotDestroyedParts) {
    TileTree t;
    t.face.set_active(false);
    t.tile.transform().set_local_position({1, 2, 3});
    t.tile.transform().set_local_rotation({0, 0, 45});
    t.tile.transform().set_local_scale({2, 3, 1});
    t.tile.add_child(std::make_unique<Object>("Shadow"));
    Object& gone = t.tile.add_child(std::make_unique<Object>("Gone"));
    // No frame follows, so Gone is marked as destroyed but not yet freed when the clone is made.
    // Of the three children given to the tile, the copy must have only Face and Shadow.
    t.f.engine.destroy(gone);
    Log log;
    log.set_echo(false);
    // Calls the clone function directly, without a parent or a scene to place the copy in, which
    // is why scene() is null at the end.
    auto copy = clone_object(t.tile, log);
    EXPECT_EQ(copy->transform().local_position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->transform().local_rotation(), (Vec3{0, 0, 45}));
    EXPECT_EQ(copy->transform().local_scale(), (Vec3{2, 3, 1}));
    ASSERT_EQ(copy->child_count(), 2u);
    EXPECT_EQ(copy->child(0)->name(), "Face");
    EXPECT_FALSE(copy->child(0)->active_self());
    EXPECT_EQ(copy->child(1)->name(), "Shadow");
    EXPECT_EQ(copy->scene(), nullptr);
}

// Has no LQ_REGISTER on purpose, in contrast to CloneMark.
struct Unregistered : Component {};

TEST(Clone, AnUnregisteredComponentIsLeftOutWithALogLine) {
    TileTree t;
    t.face.add<Unregistered>();
    // Added after the unregistered component, to show that leaving one out does not stop the
    // copying of the next.
    t.face.add<CloneMark>().value = 7;
    Object* copy = t.f.engine.instantiate(t.tile, nullptr);
    EXPECT_EQ(copy->child(0)->get<Unregistered>(), nullptr);
    EXPECT_EQ(copy->child(0)->get<CloneMark>()->value, 7);
    EXPECT_TRUE(t.f.engine.log.contains(
        "clone: Tile/Face: a component of an unregistered type cannot be copied"));
}

}  // namespace
}  // namespace lq
