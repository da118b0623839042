#include "engine/render/sdl/sdl_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

// A picture read from a file: its pixels can be read again, and each
// reading is counted in `reads`.
void reread_from_its_file(Texture& picture, int& reads) {
    picture.reread = [file = picture.pixels, &reads](std::vector<std::uint8_t>& px) {
        ++reads;
        px = file;
        return true;
    };
}

// A picture from a file costs its memory once: its pixels go once the GPU
// holds them, are read again only for a view not yet made, and a picture
// let go leaves the backend at the next sweep.
TEST(RenderSdlTextures, APictureThatCanBeReadAgainHoldsNoPixelsOnceUploaded) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture picture = testing::quadrants_texture(8);
    int reads = 0;
    reread_from_its_file(picture, reads);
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
// size; drawn with more detail than that later, it is read again and held
// whole, and stays whole.
TEST(RenderSdlTextures, APictureDrawnSmallIsHeldSmallUntilItIsDrawnLarger) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture picture = testing::quadrants_texture(64);
    int reads = 0;
    reread_from_its_file(picture, reads);
    SDL_Texture* small = textures.picture(picture, 0.33f);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(width_of(small), 24);
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_EQ(textures.picture(picture, 0.38f), small) << "a shade more detail looks the same";
    EXPECT_EQ(textures.picture(picture), small) << "any copy serves what asks for none";
    EXPECT_EQ(reads, 0);

    SDL_Texture* whole = textures.picture(picture, 0.6f);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(width_of(whole), 64);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(width_of(textures.picture(picture, 0.1f)), 64) << "never smaller again";
    EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace lq
