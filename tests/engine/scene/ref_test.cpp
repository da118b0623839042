/*
 * Follows a Ref through the end of an Object's life, first through the engine's destroy and frame
 * end, then through a plain unique_ptr whose address may be reused. The last test covers the ids
 * of Trackable, which must differ between an original and its copy.
 */
#include "engine/scene/ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

TEST(Ref, TurnsNullWhenWhatItPointsAtIsFreed) {
    testing::EngineFixture f;
    Object& o = f.scene->create("O");
    Ref<Object> ref(&o);
    Ref<Object> copy = ref;
    EXPECT_EQ(ref.get(), &o);
    f.engine.destroy(o);
    EXPECT_EQ(ref.get(), &o) << "a destroyed object lives to the end of its frame";
    f.frame();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ref, Ref<Object>());
}

TEST(Ref, NeverPointsAtANewerObjectAtTheSameAddress) {
    auto first = std::make_unique<Object>("first");
    Object* address = first.get();
    Ref<Object> ref(first.get());
    first.reset();
    // Allocate until the allocator hands the old address out again.
    std::vector<std::unique_ptr<Object>> made;
    // Holding on to the misses in made keeps their blocks in use, so the allocator has to offer
    // other addresses until the old one comes up or 64 tries are spent.
    for (int i = 0; i < 64 && (made.empty() || made.back().get() != address); ++i)
        made.push_back(std::make_unique<Object>("later"));
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(Ref, ACopiedTrackableIsAnotherThing) {
    Trackable a;
    Trackable b(a);
    EXPECT_NE(a.live_id(), b.live_id());
    std::uint64_t id = b.live_id();
    {
        Trackable c;
        c = a;
        EXPECT_NE(c.live_id(), a.live_id()) << "assignment keeps the identity";
    }
    // b is still in scope, so its id stays alive after c is gone, while 0 is the id of nothing.
    EXPECT_TRUE(Trackable::alive(id));
    EXPECT_FALSE(Trackable::alive(0));
}

}  // namespace
}  // namespace lq
