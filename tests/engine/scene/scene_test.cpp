/*
 * Checks what a Scene's lookups see: nested and inactive objects in hierarchy order, templates
 * through their own lookup alone, and destroyed objects not at all. Destruction has two steps,
 * which the last test tells apart by looking before and after f.frame(): lookups drop the object
 * at once, the list of roots at the end of the frame.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// Counts awake() and on_enable() in one number, so a total of 0 shows that neither ran. The int is
// borrowed and must outlive the calls.
struct Waker : Behaviour {
    int* woken;
    explicit Waker(int* w) : woken(w) {}
    void awake() override { ++*woken; }
    void on_enable() override { ++*woken; }
};

std::string names(const std::vector<Object*>& list) {
    std::string s;
    for (Object* o : list) s += (s.empty() ? "" : " ") + o->path();
    return s;
}

TEST(Scene, FindsDepthFirstInHierarchyOrderInactiveIncluded) {
    testing::EngineFixture f;
    Object& a = f.scene->create("A");
    Object& star = a.add_child(std::make_unique<Object>("Star"));
    star.set_active(false);
    star.add_child(std::make_unique<Object>("Star"));
    f.scene->create("Star");
    // The nested Star wins over the root one because A, its parent, was created first and is
    // searched to the bottom before the next root.
    EXPECT_EQ(f.scene->find("Star"), &star);
    EXPECT_EQ(names(f.scene->find_all("Star")), "A/Star A/Star/Star Star");
    std::string order;
    f.scene->for_each([&](Object& o) { order += o.name() + ","; });
    EXPECT_EQ(order, "A,Star,Star,Star,");
    EXPECT_EQ(f.scene->find("Moon"), nullptr);
}

TEST(Scene, TemplatesAreKeptOutOfTheRunningTree) {
    testing::EngineFixture f;
    auto tile = std::make_unique<Object>("Tile");
    tile->add_child(std::make_unique<Object>("Label"));
    f.scene->add_template(std::move(tile));
    EXPECT_NE(f.scene->find_template("Tile"), nullptr);
    EXPECT_EQ(f.scene->find("Tile"), nullptr);
    EXPECT_EQ(f.scene->find("Label"), nullptr);
    EXPECT_FALSE(f.scene->find_template("Tile")->live()) << "a template never wakes";
    EXPECT_EQ(f.scene->find_template("Tile")->scene(), f.scene);

    // A script that changes a template before cloning it wakes nothing in it.
    int woken = 0;
    Object& label = *f.scene->find_template("Tile")->child(0);
    // Switched off before Waker is added, so that the set_active(true) below is a real change, the
    // kind that would wake a component in the running tree.
    label.set_active(false);
    label.add<Waker>(&woken);
    label.set_active(true);
    f.frame();
    EXPECT_EQ(woken, 0);
}

TEST(Scene, DestroyedObjectsLeaveLookupsAtOnceAndMemoryAtTheFrameEnd) {
    testing::EngineFixture f;
    Object& a = f.scene->create("A");
    Object& b = f.scene->create("B");
    a.add_child(std::make_unique<Object>("Inner"));
    f.engine.destroy(a);
    // Inner was never destroyed by name; it vanishes from lookups along with its parent A.
    EXPECT_EQ(f.scene->find("Inner"), nullptr);
    EXPECT_EQ(names(f.scene->find_all("A")), "");
    // Both roots are still held here, since A is freed by the frame below.
    EXPECT_EQ(f.scene->roots().size(), 2u);
    f.frame();
    ASSERT_EQ(f.scene->roots().size(), 1u);
    EXPECT_EQ(f.scene->roots()[0].get(), &b);
}

}  // namespace
}  // namespace lq
