/*
 * Covers the object tree: parents, sibling order, activity and lookup by name. Trees are built in
 * the fixture's live scene, and the results are read back through paths, child indexes and
 * transforms. A parent owns its children and the scene owns its roots, so a change of parent also
 * moves ownership, while references such as child stay valid.
 */
#include "engine/scene/object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// Allows a small error because a world pose taken through rotation and scale picks up float
// rounding.
void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Object, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    struct Case {
        Vec3 parent_position, parent_rotation, parent_scale;
    };
    const Case parents[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{2, -1, 0}, {0, 0, 90}, {1, 1, 1}},
        {{-3, 0.5f, 1}, {0, 0, 30}, {2, 2, 1}},
    };
    for (const Case& c : parents) {
        testing::EngineFixture f;
        Object& parent = f.scene->create("Parent");
        parent.transform().set_local_position(c.parent_position);
        parent.transform().set_local_rotation(c.parent_rotation);
        parent.transform().set_local_scale(c.parent_scale);
        Object& child = f.scene->create("Child");
        child.transform().set_local_position({1, 1, 0});
        child.transform().set_local_scale({0.5f, 0.5f, 1});

        // Keeping the world pose means that the local one is worked out anew. Under the third
        // parent, with a scale of 2, the child's local scale must become 0.25 for its world scale
        // to stay 0.5.
        child.set_parent(&parent, true);
        expect_near(child.transform().position(), {1, 1, 0});
        expect_near(child.transform().lossy_scale(), {0.5f, 0.5f, 1});
        EXPECT_EQ(child.parent(), &parent);

        // Without a parent the child becomes a root again and goes to the end of the list of
        // roots.
        child.set_parent(nullptr, false);
        EXPECT_EQ(child.parent(), nullptr);
        EXPECT_EQ(f.scene->roots().back().get(), &child);
        Vec3 local = child.transform().local_position();
        child.set_parent(&parent, false);
        // Compared exactly, as the local pose is to be left alone and not computed again.
        EXPECT_EQ(child.transform().local_position(), local) << "the local pose stays";
    }
}

TEST(Object, ACycleIsRefusedAndTheTreeStaysWhole) {
    testing::EngineFixture f;
    Object& a = f.scene->create("A");
    Object& b = a.add_child(std::make_unique<Object>("B"));
    Object& c = b.add_child(std::make_unique<Object>("C"));
    // C is below A, so accepting this would cut the three off from the scene's roots in a ring
    // that owns itself.
    a.set_parent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.path(), "A/B/C");
    EXPECT_EQ(f.engine.find("A"), &a);
}

TEST(Object, SiblingOrderMovesAndClamps) {
    testing::EngineFixture f;
    Object& p = f.scene->create("P");
    for (const char* n : {"a", "b", "c", "d"}) p.add_child(std::make_unique<Object>(n));
    auto names = [&] {
        std::string s;
        for (auto& c : p.children()) s += c->name();
        return s;
    };
    // An index past either end is clamped. In turn, d goes to the front, then 99 takes it back to
    // the last place, then -5 puts c first, which leaves b at index 2.
    p.child(3)->set_sibling_index(0);
    EXPECT_EQ(names(), "dabc");
    p.child(0)->set_sibling_index(99);
    EXPECT_EQ(names(), "abcd");
    p.child(2)->set_sibling_index(-5);
    EXPECT_EQ(names(), "cabd");
    EXPECT_EQ(p.find_child("b")->sibling_index(), 2);
}

TEST(Object, ActivityComesDownTheTree) {
    testing::EngineFixture f;
    Object& a = f.scene->create("A");
    Object& b = a.add_child(std::make_unique<Object>("B"));
    b.set_active(false);
    Object& c = b.add_child(std::make_unique<Object>("C"));
    EXPECT_TRUE(c.active_self());
    EXPECT_FALSE(c.active_in_hierarchy());
    b.set_active(true);
    a.set_active(false);
    EXPECT_FALSE(c.active_in_hierarchy());
    // Its own flag was on throughout, so leaving the inactive A is enough to make it active.
    c.set_parent(nullptr);
    EXPECT_TRUE(c.active_in_hierarchy());
}

struct SelfRemover : Behaviour {
    int updates = 0;
    void update() override {
        if (++updates == 2) object().remove(*this);
    }
};

TEST(Object, AComponentRemovesItselfFromItsOwnHook) {
    testing::EngineFixture f;
    Object& o = f.scene->create("O");
    o.add<SelfRemover>();
    f.frames(2);
    EXPECT_EQ(o.get<SelfRemover>(), nullptr) << "gone for lookups at once";
    f.frames(3);
    EXPECT_TRUE(o.components().empty()) << "and freed at the end of its frame";
}

TEST(Object, LookupsSkipDestroyedParts) {
    testing::EngineFixture f;
    Object& p = f.scene->create("P");
    Object& old = p.add_child(std::make_unique<Object>("Label"));
    Object& fresh = p.add_child(std::make_unique<Object>("Label"));
    // Marked but still among the children until the frame ends, so the search by name has to skip
    // it to reach the second Label.
    f.engine.destroy(old);
    EXPECT_EQ(p.find_child("Label"), &fresh);
    EXPECT_FALSE(old.live());
    f.frame();
    // The freed child is gone from the list and fresh has moved up to index 0; old must not be
    // used from here on.
    EXPECT_EQ(p.child_count(), 1u);
    EXPECT_EQ(p.child(0), &fresh);
    EXPECT_EQ(p.child(5), nullptr);
}

}  // namespace
}  // namespace lq
