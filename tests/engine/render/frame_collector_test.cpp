/*
 * Checks what collect_frame puts in a draw list: the order of the items, which objects are left
 * out, what the view culls and which items carry the hold mark. Two probe components emit one item
 * each, with a tag hidden in a field that survives collection. Each test builds a small hierarchy,
 * collects it and compares the tags read back with the expected ones.
 */
#include "engine/render/frame_collector.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/render/hold_detail.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// Draws one item that names itself through its order and layer.
struct CollectProbe : Component, Drawable {
    int layer = 0, order = 0, tag = 0;
    bool ui = false;
    void collect(DrawList& list) const override {
        DrawItem item;
        item.layer = layer;
        item.order = order;
        item.ui = ui;
        item.vertices.resize(tag);  // the tag rides on the vertex count
        list.add(std::move(item));
    }
};

// Draws a rectangle of the world, in world units; the tag rides on its order.
struct RectProbe : Component, Drawable {
    // The rectangle alone places the drawing. The object's transform is not read, so the culling
    // cases need no positions.
    Rect rect{{0, 0}, {1, 1}};
    int tag = 0;
    void collect(DrawList& list) const override {
        DrawItem item;
        item.order = tag;
        item.vertices = DrawList::quad(Affine2{}, rect, {{0, 0}, {1, 1}}, {1, 1, 1, 1});
        list.add(std::move(item));
    }
};

namespace {

std::vector<int> tags_of(DrawList& list) {
    std::vector<int> tags;
    for (const DrawItem& item : list.items())
        tags.push_back(static_cast<int>(item.vertices.size()));
    return tags;
}

TEST(RenderCollect, SortsTheWorldByLayerOrderAndHierarchyThenTheInterfaceOnTop) {
    testing::EngineFixture f;
    auto probe = [&](Object& o, int tag, int layer, int order, bool ui = false) {
        auto& p = o.add<CollectProbe>();
        p.tag = tag, p.layer = layer, p.order = order, p.ui = ui;
    };
    Object& ui_root = f.scene->create("Canvas");
    probe(ui_root, 1, 0, 0, true);
    Object& a = f.scene->create("A");
    probe(a, 2, 1, 0);
    // Being a child of A puts this probe before B in the hierarchy, which settles the tie with tag
    // 4 on layer 0, order 5.
    probe(a.add_child(std::make_unique<Object>("A child")), 3, 0, 5);
    Object& b = f.scene->create("B");
    probe(b, 4, 0, 5);
    probe(b, 5, 0, -1);
    // An interface item's layer and order do not lift it over later ones.
    probe(ui_root.add_child(std::make_unique<Object>("Button")), 6, -9, -9, true);
    DrawList list;
    collect_frame(f.engine, list);
    // Tag 5 leads with order -1 on layer 0, then 3 and 4 tie at order 5 and keep hierarchy order.
    // Tag 2 has a lower order than those but sits on layer 1, so it follows them. The interface
    // items 1 and 6 end the list although their canvas was created first.
    EXPECT_EQ(tags_of(list), (std::vector<int>{5, 3, 4, 2, 1, 6}));
}

TEST(RenderCollect, SkipsWhatIsInactiveDisabledOrDestroyed) {
    testing::EngineFixture f;
    auto probe = [](Object& o, int tag) -> CollectProbe& {
        auto& p = o.add<CollectProbe>();
        p.tag = tag;
        return p;
    };
    Object& off = f.scene->create("Off");
    probe(off, 1);
    probe(off.add_child(std::make_unique<Object>("Child of off")), 2);
    // Only the parent is switched off. Tag 2 must vanish because its ancestor is inactive, not
    // through a flag of its own.
    off.set_active(false);
    probe(f.scene->create("Disabled"), 3).set_enabled(false);
    Object& gone = f.scene->create("Gone");
    probe(gone, 4);
    // No frame is stepped before the collection, so a destroyed object has to stop drawing at
    // once.
    f.engine.destroy(gone);
    probe(f.scene->create("Kept"), 5);
    // Created last but expected first, so creation order cannot produce the right answer by
    // accident.
    probe(f.engine.persistent().create("Persistent"), 6);
    DrawList list;
    collect_frame(f.engine, list);
    EXPECT_EQ(tags_of(list), (std::vector<int>{6, 5}))
        << "objects kept across loads come first in hierarchy order";
}

TEST(RenderCollect, LeavesOutOnlyWhatLiesWhollyOutsideTheView) {
    testing::EngineFixture f;
    f.engine.camera.set_screen(1920, 1080);
    // The off-centre camera makes its position matter. The view runs from about -4.33 to 6.33 in
    // x; around the origin it would end at 5.33, and the rectangle touching the right edge would
    // be lost.
    f.engine.camera.position = {1, 0};
    // The view: 6 units tall, 16:9, around the camera at (1, 0).
    const float left = 1 - Camera::kWidth / 2, right = 1 + Camera::kWidth / 2;
    const float top = Camera::kHeight / 2;
    struct Case {
        const char* name;
        Rect rect;
        bool drawn;
    };
    // The rectangle over the whole view has no corner inside it, so testing corners alone would
    // drop it. Sharing just an edge still counts as in view.
    const Case cases[] = {
        {"in the middle", {{0, 0}, {1, 1}}, true},
        {"across the top edge", {{0, top - 0.5f}, {1, top + 0.5f}}, true},
        {"over the whole view", {{-20, -20}, {20, 20}}, true},
        {"touching the right edge", {{right, 0}, {right + 1, 1}}, true},
        {"above the view", {{0, top + 0.1f}, {1, top + 2}}, false},
        {"left of the view", {{left - 2, 0}, {left - 0.1f, 1}}, false},
        {"below and to the right", {{right + 1, -top - 3}, {right + 2, -top - 1}}, false},
    };
    std::vector<int> expected;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        auto& probe = f.scene->create(cases[i].name).add<RectProbe>();
        probe.rect = cases[i].rect;
        // The tag is also the sorting order, so the drawn items come back in table order and can
        // be compared directly with expected.
        probe.tag = i;
        if (cases[i].drawn) expected.push_back(i);
    }
    DrawList list;
    collect_frame(f.engine, list);
    std::vector<int> drawn;
    for (const DrawItem& item : list.items()) drawn.push_back(item.order);
    EXPECT_EQ(drawn, expected);
}

// A HoldDetail marks what its own subtree draws, while it is enabled, and
// nothing beside it.
TEST(RenderCollect, WhatASubtreeUnderAnEnabledHoldDetailDrawsIsMarked) {
    testing::EngineFixture f;
    auto probe = [](Object& o, int tag) {
        auto& p = o.add<RectProbe>();
        p.tag = tag;
    };
    Object& hand = f.scene->create("Hand");
    probe(hand, 0);
    Object& open = hand.add_child(std::make_unique<Object>("Open nail"));
    probe(open, 1);
    Object& beside = hand.add_child(std::make_unique<Object>("Nail beside"));
    probe(beside, 2);
    probe(beside.add_child(std::make_unique<Object>("Its pattern")), 3);
    // The mark covers the object holding the component and its child, tags 2 and 3, but not the
    // parent or the siblings.
    auto& hold = beside.add<HoldDetail>();
    Object& was_held = hand.add_child(std::make_unique<Object>("Nail let go"));
    probe(was_held, 4);
    was_held.add<HoldDetail>().set_enabled(false);
    DrawList list;
    collect_frame(f.engine, list);
    std::vector<int> held;
    for (const DrawItem& item : list.items())
        if (item.hold_detail) held.push_back(item.order);
    EXPECT_EQ(held, (std::vector<int>{2, 3}));

    hold.set_enabled(false);
    // The same list is filled again, so marked items from the first collection must not linger in
    // it.
    collect_frame(f.engine, list);
    for (const DrawItem& item : list.items()) EXPECT_FALSE(item.hold_detail) << item.order;
}

}  // namespace
}  // namespace lq
