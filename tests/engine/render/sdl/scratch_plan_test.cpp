/*
 * Checks how plan_scratch() turns a list of draw items into jobs: which neighbouring items share
 * one, which box of the view each needs, and where that box is placed on a scratch page. The
 * fixture builds masks in a scene and items that point at them, so it must outlive the items. A
 * job's box is in view pixels, and adding its offset gives its place on the page.
 */
#include "engine/render/sdl/scratch_plan.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// World units are pixels here, with y kept up the screen as in the frame.
const Affine2 kToPixels{1, 0, 0, -1, 0, 100};
const Rect kView{{0, 0}, {200, 100}};

struct PlanFixture : testing::EngineFixture {
    Texture square = testing::make_texture("square", 10, 10, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    // Keeps the address of `square`, which therefore has to be declared first and stay where it
    // is.
    Sprite sprite = testing::sprite_of(square, 1);  // 10 x 10 units
    Texture mask_texture = square;

    // The outline is 10 x 10 times `scale`, centred on `where`. Every mask shares one sprite, so
    // masks differ only by component and transform.
    SpriteMask& mask_at(Vec2 where, float scale = 1) {
        Object& o = scene->create("Mask");
        o.transform().set_local_position({where.x, where.y, 0});
        o.transform().set_local_scale({scale, scale, 1});
        auto& m = o.add<SpriteMask>();
        m.sprite = &sprite;
        return m;
    }
    static DrawItem masked(const SpriteMask& m, bool outside = false) {
        DrawItem item;
        item.mask = &m;
        item.mask_outside = outside;
        return item;
    }
    static DrawItem drawn(const Material* material = nullptr) {
        DrawItem item;
        item.material = material;
        item.vertices = {{{50, 50}, {}, {}}, {{60, 50}, {}, {}}, {{60, 60}, {}, {}}};
        return item;
    }
};

bool overlap(const ScratchJob& a, const ScratchJob& b) {
    // Boxes are compared where they lie on the page, not in the view. The comparisons are strict,
    // so boxes that only touch, such as 0 to 40 and 40 to 80, do not overlap.
    Rect pa{a.box.min + a.offset, a.box.max + a.offset},
        pb{b.box.min + b.offset, b.box.max + b.offset};
    return a.page == b.page && pa.min.x < pb.max.x && pb.min.x < pa.max.x && pa.min.y < pb.max.y &&
           pb.min.y < pa.max.y;
}

TEST(RenderScratchPlan, GroupsEachRunOfOneMaskAndEachCoveredMaterial) {
    PlanFixture f;
    SpriteMask& a = f.mask_at({20, 50});
    SpriteMask& b = f.mask_at({80, 50});
    Material plain, covered;
    covered.set_texture("_MaskTex", &f.mask_texture);
    std::vector<DrawItem> items = {PlanFixture::drawn(),   PlanFixture::masked(a),
                                   PlanFixture::masked(a), PlanFixture::drawn(&plain),
                                   PlanFixture::masked(a), PlanFixture::masked(b, true),
                                   PlanFixture::masked(b), PlanFixture::drawn(&covered)};
    ScratchPlan plan = plan_scratch(items, kToPixels, kView, 200, 100);
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (const ScratchJob& job : plan.jobs) runs.push_back({job.first, job.last});
    // Runs are half-open: {1, 3} is items 1 and 2. Item 3 splits the items of mask `a` into two
    // jobs, and `b` gets one for outside and one for inside. Items 0 and 3 have neither a mask nor
    // a "_MaskTex", so they get none.
    EXPECT_EQ(runs, (std::vector<std::pair<std::size_t, std::size_t>>{
                        {1, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}));
    // The mask is centred on pixel (20, 50) and reaches 5 each way, hence (15, 45).
    EXPECT_EQ(plan.jobs[0].box.min, (Vec2{15, 45})) << "a mask's box is its outline's";
    EXPECT_EQ(plan.jobs[2].box.max, kView.max) << "outside a mask is the whole view";
}

TEST(RenderScratchPlan, PacksBoxesWithoutOverlapOnAsFewPagesAsFit) {
    PlanFixture f;
    std::vector<DrawItem> items;
    // Centres run from x = 20 to 152, so the boxes span 0 to 172 and none is cut by the view.
    // Neighbours overlap there, which makes the offsets do the separating.
    for (int i = 0; i < 12; ++i)
        items.push_back(PlanFixture::masked(f.mask_at({20.0f + i * 12, 50}, 4)));  // 40 x 40
    ScratchPlan plan = plan_scratch(items, kToPixels, kView, 200, 100);
    ASSERT_EQ(plan.jobs.size(), 12u);
    EXPECT_EQ(plan.pages, 2) << "five 40-pixel boxes to a row, two rows to a page";
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        const ScratchJob& job = plan.jobs[i];
        Rect placed{job.box.min + job.offset, job.box.max + job.offset};
        EXPECT_GE(placed.min.x, 0);
        EXPECT_GE(placed.min.y, 0);
        EXPECT_LE(placed.max.x, 200);
        EXPECT_LE(placed.max.y, 100);
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(overlap(job, plan.jobs[k])) << i << " and " << k;
    }
}

TEST(RenderScratchPlan, AMaskOutOfViewDrawsNothing) {
    PlanFixture f;
    std::vector<DrawItem> items = {PlanFixture::masked(f.mask_at({500, 50}))};
    ScratchPlan plan = plan_scratch(items, kToPixels, kView, 200, 100);
    // The box would span x = 495 to 505, past the view's 200. The job stays in the list, marked as
    // not shown, and takes no page.
    ASSERT_EQ(plan.jobs.size(), 1u);
    EXPECT_FALSE(plan.jobs[0].shown);
    EXPECT_EQ(plan.pages, 0);
}

}  // namespace
}  // namespace lq
