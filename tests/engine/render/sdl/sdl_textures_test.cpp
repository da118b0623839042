#include "engine/render/sdl/sdl_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/engine/render/render_fixture.h"

namespace lq {
namespace {

// Neither side points at the other: a picture that goes away leaves its GPU
// copies to the next sweep, and copies of pictures that live on stay.
TEST(RenderSdlTextures, CopiesOfPicturesThatAreGoneAreDroppedByTheSweep) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture kept = testing::quadrants_texture(8);
    ASSERT_NE(textures.picture(kept), nullptr);
    {
        Texture gone = testing::stripes_texture(8);
        ASSERT_NE(textures.picture(gone), nullptr);
        ASSERT_NE(textures.straight(gone), nullptr);
        EXPECT_EQ(textures.copies_held(), 2u);
    }
    textures.sweep();
    EXPECT_EQ(textures.copies_held(), 1u);
    EXPECT_NE(textures.picture(kept), nullptr);
}

// Textures may outlive the backend that drew them: the next one starts afresh.
TEST(RenderSdlTextures, APictureOutlivesItsBackendAndIsUploadedAgainByTheNext) {
    LQ_NEED_GPU(window);
    Texture picture = testing::quadrants_texture(8);
    {
        SdlTextures first(window->renderer());
        ASSERT_NE(first.picture(picture), nullptr);
    }
    SdlTextures second(window->renderer());
    EXPECT_NE(second.picture(picture), nullptr);
    EXPECT_EQ(second.copies_held(), 1u);
}

// A picture from a file costs its memory once: its pixels go once the GPU
// holds them, are read again only for a view not yet made, and a picture
// let go leaves the backend at the next sweep.
TEST(RenderSdlTextures, APictureThatCanBeReadAgainHoldsNoPixelsOnceUploaded) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture picture = testing::quadrants_texture(8);
    int reads = 0;
    testing::reread_from_its_file(picture, &reads);
    SDL_Texture* uploaded = textures.picture(picture);
    ASSERT_NE(uploaded, nullptr);
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_EQ(textures.picture(picture), uploaded);
    EXPECT_EQ(reads, 0) << "drawn again from the copy it holds";

    ASSERT_NE(textures.straight(picture), nullptr);
    ASSERT_NE(textures.straight(picture), nullptr);
    EXPECT_EQ(reads, 1) << "read once more for the straight view, then held";
    EXPECT_TRUE(picture.pixels.empty());

    picture.let_go();
    textures.sweep();
    EXPECT_EQ(textures.copies_held(), 0u);
    EXPECT_NE(textures.picture(picture), nullptr);
    EXPECT_EQ(reads, 2);
}

int width_of(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, h);
    return w;
}

// A picture drawn at a third of its pixels is held at the next eighth of its
// size; drawn with a little more detail than that later (a zoom passing its
// copy), it is read again and held whole, and within the same frame not
// smaller again.
TEST(RenderSdlTextures, APictureDrawnSmallIsHeldSmallUntilItIsDrawnLarger) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture picture = testing::quadrants_texture(64);
    int reads = 0;
    testing::reread_from_its_file(picture, &reads);
    SDL_Texture* small = textures.picture(picture, 0.33f);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(width_of(small), 24);
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_EQ(textures.picture(picture, 0.38f), small) << "a shade more detail looks the same";
    EXPECT_EQ(textures.picture(picture), small) << "any copy serves what asks for none";
    EXPECT_EQ(reads, 0);

    SDL_Texture* whole = textures.picture(picture, 0.45f);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(width_of(whole), 64);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(width_of(textures.picture(picture, 0.1f)), 64)
        << "not smaller again in the same frame";
    EXPECT_EQ(reads, 1);
}

// A copy asked at once for far more detail than it has was not passed by a
// zoom but shown again somewhere larger (the studio's hand coming back
// beside the hint's little one, which drew the same nails first): it is
// made at what is asked, not whole. A step of a zoom makes it whole.
TEST(RenderSdlTextures, APictureShownAgainLargerIsHeldAtWhatItIsDrawnAt) {
    LQ_NEED_GPU(window);
    struct Case {
        float first, then;
        int width;
    };
    const Case cases[] = {
        {0.12f, 0.33f, 24},  // the hint's nail, then the rig's at rest
        {0.33f, 0.6f, 40},   // a jump of more than half again
        {0.33f, 0.5f, 64},   // a zoom's step on a loaded machine
        {0.12f, 0.18f, 64},  // a zoom's step from the smallest copy
        {0.6f, 1.5f, 64},    // larger than its pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.then));
        SdlTextures textures(window->renderer());
        Texture picture = testing::quadrants_texture(64);
        int reads = 0;
        testing::reread_from_its_file(picture, &reads);
        textures.next_frame();
        ASSERT_NE(textures.picture(picture, c.first), nullptr);
        textures.next_frame();
        EXPECT_EQ(width_of(textures.picture(picture, c.then)), c.width);
        EXPECT_EQ(reads, 1);
        Texture mask_of = testing::quadrants_texture(64);
        textures.next_frame();
        ASSERT_NE(textures.mask(mask_of, 0.5f, c.first), nullptr);
        textures.next_frame();
        EXPECT_EQ(width_of(textures.mask(mask_of, 0.5f, c.then)), c.width) << "mask coverage";
    }
}

// Zoomed out again: a copy held whole goes back down to the most the frames
// since have needed, once they have needed less for kSettleFrames and no
// sooner, so that a zoom in and out uploads nothing at each step. Copies
// going down are read again, one a frame; the others wait their turn.
TEST(RenderSdlTextures, ACopyDrawnSmallForAWhileGoesBackDownOneAFrame) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture first = testing::quadrants_texture(64), second = testing::stripes_texture(64);
    int reads = 0;
    testing::reread_from_its_file(first, &reads);
    testing::reread_from_its_file(second, &reads);
    auto frame = [&](float detail_first, float detail_second) {
        textures.next_frame();
        return std::pair{width_of(textures.picture(first, detail_first)),
                         width_of(textures.picture(second, detail_second))};
    };
    EXPECT_EQ(frame(0.6f, 0.6f), std::pair(40, 40));
    EXPECT_EQ(frame(1.5f, 1.5f), std::pair(64, 64)) << "zoomed in: whole";
    EXPECT_EQ(reads, 2);
    for (int i = 0; i < SdlTextures::kSettleFrames; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i) + " zoomed out");
        ASSERT_EQ(frame(0.2f, i == 10 ? 0.3f : 0.2f), std::pair(64, 64));
    }
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(frame(0.2f, 0.2f), std::pair(16, 64)) << "the first goes down";
    EXPECT_TRUE(textures.fell_this_frame());
    EXPECT_EQ(frame(0.2f, 0.2f), std::pair(16, 24)) << "then the second, to the most it needed";
    EXPECT_EQ(reads, 4);
    textures.next_frame();
    EXPECT_FALSE(textures.fell_this_frame());
    EXPECT_EQ(frame(1.5f, 0.2f), std::pair(64, 24)) << "zoomed in again: whole again";
    EXPECT_EQ(reads, 5);
}

// The nails beside the open one, drawn larger for the moment before they
// are hidden, are drawn from any copy held: one of the picture as it is
// now, at whatever detail, and mask coverage for the same cutoff.
TEST(RenderSdlTextures, AHeldPictureIsOneOfItsPixelsAsTheyAreNow) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture nail = testing::quadrants_texture(64), fresh = testing::stripes_texture(64);
    testing::reread_from_its_file(nail);
    textures.next_frame();
    EXPECT_FALSE(textures.holds_picture(nail));
    ASSERT_NE(textures.picture(nail, 0.2f), nullptr);
    ASSERT_NE(textures.mask(nail, 0.5f, 0.2f), nullptr);
    EXPECT_TRUE(textures.holds_picture(nail)) << "at an eighth of its size";
    EXPECT_TRUE(textures.holds_mask(nail, 0.5f));
    EXPECT_FALSE(textures.holds_mask(nail, 0.25f)) << "another cutoff";
    EXPECT_FALSE(textures.holds_picture(fresh));
    nail.damaged({{0, 0}, {4, 4}});
    EXPECT_FALSE(textures.holds_picture(nail)) << "its pixels changed since";
    EXPECT_FALSE(textures.holds_mask(nail, 0.5f));
}

// The nails a zoom hides: a copy made whole for a zoom and then not drawn at
// all is let go after kSettleFrames and read again at the size it is next
// drawn at. One held at the size it was first drawn at stays.
TEST(RenderSdlTextures, ACopyGrownForAZoomAndThenNotDrawnIsLetGo) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture hidden = testing::quadrants_texture(64), resting = testing::stripes_texture(64);
    int reads = 0;
    testing::reread_from_its_file(hidden, &reads);
    testing::reread_from_its_file(resting, &reads);
    textures.next_frame();
    ASSERT_EQ(width_of(textures.picture(hidden, 0.3f)), 24);
    ASSERT_EQ(width_of(textures.picture(resting, 0.3f)), 24);
    textures.next_frame();
    ASSERT_EQ(width_of(textures.picture(hidden, 1.2f)), 64);
    for (int i = 0; i <= SdlTextures::kSettleFrames; ++i) textures.next_frame();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(width_of(textures.picture(resting, 0.3f)), 24);
    EXPECT_EQ(width_of(textures.picture(hidden, 0.3f)), 24);
    EXPECT_EQ(reads, 2) << "only the one let go is read again";
}

// A page that closed makes room for the one that opens: once a frame
// uploads a copy, the copies no frame drew for kUnseenFrames go (read
// again when next drawn), while those drawn lately, or about to be drawn
// in this frame, stay.
TEST(RenderSdlTextures, CopiesUnseenForAWhileGoBeforeTheNextUpload) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture closed = testing::quadrants_texture(64), lately = testing::stripes_texture(64),
            again = testing::oval_texture(32, 32), opening = testing::soft_tip_texture(32);
    int reads = 0;
    for (Texture* t : {&closed, &lately, &again, &opening})
        testing::reread_from_its_file(*t, &reads);
    textures.next_frame();
    for (Texture* t : {&closed, &lately, &again}) ASSERT_NE(textures.picture(*t, 0.5f), nullptr);
    for (int i = 0; i < SdlTextures::kUnseenFrames; ++i) {
        textures.next_frame();
        if (i + 3 > SdlTextures::kUnseenFrames) {
            ASSERT_NE(textures.picture(lately, 0.5f), nullptr);
        }
    }
    EXPECT_EQ(textures.copies_held(), 3u);
    textures.next_frame();
    textures.drawing(again);
    ASSERT_NE(textures.picture(opening, 0.5f), nullptr);
    const int read_before = reads;
    ASSERT_NE(textures.picture(again, 0.5f), nullptr);
    ASSERT_NE(textures.picture(lately, 0.5f), nullptr);
    EXPECT_EQ(reads, read_before) << "drawn lately, or noted as drawn this frame: kept";
    ASSERT_NE(textures.picture(closed, 0.5f), nullptr);
    EXPECT_EQ(reads, read_before + 1) << "unseen for a while: let go, and read again";
}

// A scratch page that must grow is made at the largest size it may take,
// so that a page growing with a zoom passes through no sizes on the way.
TEST(RenderSdlTextures, AScratchPageThatMustGrowTakesTheLargestSize) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    int w = 0, h = 0;
    SDL_Texture* small = textures.scratch_at_least(256, 128, 320, 180, 0, w, h);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(std::pair(w, h), std::pair(256, 128));
    EXPECT_EQ(textures.scratch_at_least(64, 64, 320, 180, 0, w, h), small) << "big enough";
    ASSERT_NE(textures.scratch_at_least(256, 160, 320, 180, 0, w, h), nullptr);
    EXPECT_EQ(std::pair(w, h), std::pair(320, 180));
}

}  // namespace
}  // namespace lq
